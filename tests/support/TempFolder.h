#pragma once
// A folder of one test's own in the system's temporary folder: made under a name nobody else
// holds (mkdtemp), and removed with everything in it when the test is done. Two tests, or two
// build trees running the suite at once, never meet in it, and nothing an earlier run left
// behind can pass for what this one wrote.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace testsupport {

class TempFolder {
public:
    // `what` only helps whoever looks in the temporary folder while a test runs.
    explicit TempFolder(std::string_view what = "test") : path(Make(what)) {}
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

    const std::filesystem::path path;

private:
    static std::filesystem::path Make(std::string_view what) {
        std::string pattern = (std::filesystem::temp_directory_path() / ("stormdrop-" + std::string(what) + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder could be made from " + pattern);
        return pattern;
    }
};

}  // namespace testsupport
