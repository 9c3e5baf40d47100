#pragma once
// A fresh folder of the test's own under /tmp, removed with everything in it when the test ends.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace testsupport {

struct TempDir {
    std::filesystem::path path;
    // `what` names the folder after its test: /tmp/stormdrop-<what>-XXXXXX.
    explicit TempDir(std::string_view what) {
        std::string pattern = "/tmp/stormdrop-" + std::string(what) + "-XXXXXX";
        path = mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};

}  // namespace testsupport
