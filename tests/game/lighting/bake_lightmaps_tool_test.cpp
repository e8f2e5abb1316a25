#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace {

// The lightmap baker's own tests (tools/lighting/test_*.py), run with the rest: its determinism, its
// shadows, the naming rule of what it writes, and the bathroom's light in the committed atlases.
TEST(LightmapBakerTool, ItsPythonTestsPass) {
    if (std::system("command -v python3 >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3 is not installed";
    const std::filesystem::path root = std::filesystem::path(VELMORA_CONTENT_DIR).parent_path();
    ASSERT_TRUE(std::filesystem::exists(root / "tools" / "lighting" / "test_bake_lightmaps.py"));
    const std::string command =
        "cd '" + root.string() + "' && python3 -m unittest discover -s tools/lighting -p 'test_*.py' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    const int status = pclose(pipe);
    EXPECT_EQ(status, 0) << output;
}

}  // namespace
