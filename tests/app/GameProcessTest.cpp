// The game binary as a player's machine runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Result {
    int exit = -1;
    std::string output;
};

Result RunGame(const std::string& args) {
    std::string cmd = std::string(STORMDROP_BINARY) + " " + args + " 2>&1";
    Result r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
    int status = pclose(p);
    r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

struct TempDir {
    fs::path path;
    TempDir() {
        char tmpl[] = "/tmp/stormdrop-game-XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

}  // namespace

TEST(GameProcess, RunsFramesHeadlessAndExitsZero) {
    TempDir dir;
    Result r = RunGame("--headless --frames 5 --seed 3 --data-dir " + dir.path.string());
    EXPECT_EQ(r.exit, 0) << r.output;
    EXPECT_TRUE(fs::exists(dir.path / "prefs.sqlite3"));
}

TEST(GameProcess, BadCommandLinesExitTwoWithUsage) {
    for (const char* args : {"--bogus", "--frames", "--frames -3", "--frames 1x", "--seed abc", "--headless=1"}) {
        Result r = RunGame(args);
        EXPECT_EQ(r.exit, 2) << args;
        EXPECT_NE(r.output.find("usage:"), std::string::npos) << args;
    }
    Result help = RunGame("--help");
    EXPECT_EQ(help.exit, 0);
    EXPECT_NE(help.output.find("--data-dir"), std::string::npos);
}

TEST(GameProcess, StartsOnACorruptedSaveFile) {
    TempDir dir;
    std::ofstream(dir.path / "prefs.sqlite3") << std::string(5000, '\x7f');
    Result r = RunGame("--headless --frames 3 --data-dir " + dir.path.string());
    EXPECT_EQ(r.exit, 0) << r.output;
    EXPECT_NE(r.output.find("damaged"), std::string::npos) << r.output;
    bool aside = false;
    for (auto& e : fs::directory_iterator(dir.path))
        aside |= e.path().filename().string().rfind("prefs.sqlite3.broken-", 0) == 0;
    EXPECT_TRUE(aside);
}
