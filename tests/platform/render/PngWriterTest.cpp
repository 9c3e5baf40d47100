// Writing pictures to files that cannot take them: a failure is reported, and no half
// picture is left under the name.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>

#include "platform/render/PngWriter.h"
#include "platform/render/Texture.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

eng::Texture Noise(int side) {
    eng::Texture t(side, side);
    uint32_t x = 12345;
    for (size_t i = 0; i < t.pixels().size(); ++i) {
        x = x * 1664525u + 1013904223u;
        t.data()[i] = static_cast<uint8_t>(x >> 24);
    }
    return t;
}

// Files may grow to `bytes` at most while it lasts: a disk that is full after that much.
struct FileSizeLimit {
    rlimit saved{};
    void (*oldHandler)(int);
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        oldHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit small{bytes, saved.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, oldHandler);
    }
};

TEST(PngWriter, WritesAWholePicture) {
    const testsupport::TempFolder dir("png");
    const fs::path file = dir / "whole.png";
    std::string error;
    ASSERT_TRUE(eng::WritePng(Noise(64), file, error)) << error;
    EXPECT_GT(fs::file_size(file), 64u * 64u * 4u) << "noise does not compress";
}

TEST(PngWriter, AFullDiskIsAFailureAndLeavesNoPartialFile) {
    const testsupport::TempFolder dir("png");
    const fs::path file = dir / "full.png";
    std::string error;
    {
        FileSizeLimit limit(4096);
        EXPECT_FALSE(eng::WritePng(Noise(64), file, error));
    }
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(file)) << "the truncated picture was left behind";

    error.clear();
    EXPECT_FALSE(eng::WritePng(Noise(64), "/dev/full", error));
    EXPECT_NE(error.find("No space"), std::string::npos) << error;
    EXPECT_TRUE(fs::exists("/dev/full")) << "a device is not removed";
}

}  // namespace
