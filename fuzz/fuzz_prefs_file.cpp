// The progress file as found on disk: whatever it holds, the store starts (from it, or from defaults
// with the file kept aside and a log line saying why) and its next write lands.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/prefs/prefs_file.h"
#include "fuzz_check.h"
#include "fuzz_scratch_folder.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzScratchFolder folder;
    const fs::path file = folder.path() / "prefs.json";
    std::error_code ignored;
    for (const auto& copy : velmora::prefs_file::set_aside_copies(file))
        fs::remove(copy, ignored);
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    std::vector<std::string> log;
    {
        velmora::Prefs prefs(file, [&log](const std::string& line) { log.push_back(line); });
        const bool refused = !velmora::prefs_file::set_aside_copies(file).empty();
        fuzz_check(!refused || !log.empty(), "a progress file set aside is logged");
        prefs.set_int("fuzz_written", 7);
    }
    velmora::Prefs again(file, [&log](const std::string& line) { log.push_back(line); });
    fuzz_check(!fs::exists(folder.path() / "prefs.json.tmp"), "no unfinished write is left behind");
    fuzz_check(again.get_int("fuzz_written") == 7, "the store's own write reads back");
    return 0;
}
