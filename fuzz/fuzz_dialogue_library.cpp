// The dialogue reader: any text yields a library or one message, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "game/dialogue/dialogue_library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto library = velmora::game::DialogueLibrary::load_text(text, "telepon.json", error);
    fuzz_check(library.has_value() || !error.empty(), "a refused dialogue file says why");
    return 0;
}
