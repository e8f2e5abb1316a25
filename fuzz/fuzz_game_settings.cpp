// The build's settings reader: any text yields settings or one message naming the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "game/frontend/game_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto settings = velmora::game::read_game_settings(text, "settings.json", error);
    // A refusal with an empty message fails here too, since the file name is not found in it.
    fuzz_check(settings.has_value() || error.find("settings.json") != std::string::npos,
               "a refused settings file says why, naming the file");
    // Only accepted settings can be looked into. Any other adverts value, say "banner", must have
    // been refused by the reader, not passed on.
    if (settings)
        fuzz_check(settings->adverts == "none" || settings->adverts == "house",
                   "the advert back end is a known one");
    return 0;
}
