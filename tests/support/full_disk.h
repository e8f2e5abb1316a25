// A folder with a tiny file system of its own mounted on it.
#pragma once

#include <sys/mount.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace velmora::testing {

// A folder with a tiny file system of its own mounted on it; skips the test where mounting is not allowed.
class FullDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (::mount("tmpfs", folder_.path().c_str(), "tmpfs", 0, "size=16k") != 0) {
            GTEST_SKIP() << "cannot mount a 16 KiB tmpfs on " << folder_.path() << " ("
                         << std::strerror(errno) << "); the full-disk check needs root with CAP_SYS_ADMIN";
        }
        mounted_ = true;
    }
    void TearDown() override {
        if (mounted_)
            ::umount2(folder_.path().c_str(), MNT_DETACH);
    }

    // Writes until the file system refuses another byte.
    void fill_up() {
        std::FILE* filler = std::fopen((folder_.path() / "filler").c_str(), "wb");
        ASSERT_NE(filler, nullptr);
        const std::string block(512, 'x');
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
               std::fflush(filler) == 0) {
        }
        std::fclose(filler);
        std::FILE* one = std::fopen((folder_.path() / "one_more").c_str(), "wb");
        const bool refused = !one || std::fputc('x', one) == EOF || std::fflush(one) != 0;
        if (one)
            std::fclose(one);
        ASSERT_TRUE(refused) << "the tmpfs is not full";
    }

    TempDir folder_;
    bool mounted_ = false;
};

}  // namespace velmora::testing
