// The materials reader: any text is read, or refused with a message naming the file, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/components/material.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    velmora::MaterialLibrary library;
    const std::string error = library.load_text(text, "materials.json");
    fuzz_check(error.empty() || error.find("materials.json") != std::string::npos,
               "a refusal names the file");
    return 0;
}
