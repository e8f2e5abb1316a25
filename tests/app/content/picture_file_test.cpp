// Reading the pictures the window draws with (the interface's sprites, the baked lightmaps).
#include "app/content/picture_file.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace velmora::app {
namespace {

// A 2x2 picture: red, green / blue, white.
const std::vector<unsigned char> two_by_two_png = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
    0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xfd, 0xd4, 0x9a,
    0x73, 0x00, 0x00, 0x00, 0x13, 0x49, 0x44, 0x41, 0x54, 0x78, 0x5e, 0x63, 0xf8, 0xcf, 0xc0, 0x00,
    0xc4, 0x8c, 0x40, 0xe2, 0xff, 0x7f, 0x06, 0x00, 0x1e, 0xf6, 0x04, 0xfd, 0x5c, 0xfc, 0xde, 0xce,
    0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Gives each test its own folder and counter, so files written by one test are not seen by
// another.
class PictureFileTest : public ::testing::Test {
protected:
    // Returns the path once the unnamed stream has closed, so the reader finds all the bytes.
    std::string file_with(const std::vector<unsigned char>& bytes) {
        const auto file = folder_.path() / ("picture" + std::to_string(count_++) + ".png");
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file.string();
    }

    testing::TempDir folder_;
    // Keeps the names apart: the failing cases write all their files before the first is read, and
    // one shared name would leave just the last.
    int count_ = 0;
};

TEST_F(PictureFileTest, AGoodPictureReadsWithItsSizeAndPixelsTopRowFirst) {
    std::string why;
    const auto picture = read_picture(file_with(two_by_two_png), why);
    ASSERT_TRUE(picture) << why;
    EXPECT_EQ(picture->width, 2);
    EXPECT_EQ(picture->height, 2);
    // Four bytes a pixel, 2 x 2 x 4 = 16 in all: red and green, then blue and white, each with an
    // alpha of 255.
    const std::vector<unsigned char> expected = {255, 0, 0,   255, 0,   255, 0,   255,
                                                 0,   0, 255, 255, 255, 255, 255, 255};
    EXPECT_EQ(picture->rgba, expected);
}

TEST_F(PictureFileTest, AFileThatCannotBeReadAlwaysSaysWhy) {
    std::vector<unsigned char> bad_chunk_length = two_by_two_png;
    bad_chunk_length[36] = 0;  // the reader gives no reason of its own for this one
    // The first 40 bytes are unchanged, so the start of the file still looks like a picture.
    std::vector<unsigned char> cut_short(two_by_two_png.begin(), two_by_two_png.begin() + 40);
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"a damaged chunk length", file_with(bad_chunk_length)},
        {"cut short", file_with(cut_short)},
        {"empty", file_with({})},
        {"text", file_with({'h', 'e', 'l', 'l', 'o'})},
        {"missing", (folder_.path() / "nowhere.png").string()},
        {"a folder", folder_.path().string()},
    };
    for (const auto& [name, file] : cases) {
        // A new string for each case, so a reason left by the case before cannot pass for this
        // one's.
        std::string why;
        EXPECT_FALSE(read_picture(file, why)) << name;
        EXPECT_FALSE(why.empty()) << name;
    }
}

}  // namespace
}  // namespace velmora::app
