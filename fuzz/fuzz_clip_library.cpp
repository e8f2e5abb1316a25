// The sounds reader: any text is read, or refused with a message naming the file, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/components/audio_clip.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    velmora::ClipLibrary library;
    const std::string error = library.load_text(text, "sounds.json");
    fuzz_check(error.empty() || error.find("sounds.json") != std::string::npos, "a refusal names the file");
    return 0;
}
