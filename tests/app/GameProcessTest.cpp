// The game binary as a player's machine runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// `exit` stays -1 when the pipe could not be opened or the run was ended by a signal, so neither
// passes for a real exit code. `output` holds both streams mixed.
struct Result {
    int exit = -1;
    std::string output;
};

// Runs the game with `args`, or runs `command` as it is when given.
Result RunGame(const std::string& args, const std::string& command = "") {
    std::string cmd = (command.empty() ? std::string(STORMDROP_BINARY) + " " + args : command) + " 2>&1";
    Result r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
    // Reached only after end of file: closing the pipe while the game still wrote could end it
    // with a broken pipe instead of its own exit code.
    int status = pclose(p);
    r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace

TEST(GameProcess, RunsFramesHeadlessAndExitsZero) {
    testsupport::TempFolder dir("game");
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
    testsupport::TempFolder dir("game");
    std::ofstream(dir.path / "prefs.sqlite3") << std::string(5000, '\x7f');
    Result r = RunGame("--headless --frames 3 --data-dir " + dir.path.string());
    EXPECT_EQ(r.exit, 0) << r.output;
    EXPECT_NE(r.output.find("damaged"), std::string::npos) << r.output;
    bool aside = false;
    for (auto& e : fs::directory_iterator(dir.path))
        aside |= e.path().filename().string().rfind("prefs.sqlite3.broken-", 0) == 0;
    EXPECT_TRUE(aside);
}

namespace {
// The game as it starts on a machine without a display. (Under the sanitizers, leak checking
// stays on: what Mesa's software rasteriser keeps is suppressed by the asan preset's
// LeakSanitizer file, which names the driver's libraries alone.)
Result RunWithoutDisplay(const std::string& args) {
    // `args` is ignored once a command is given, so it is left empty. The variables are dropped
    // for this one process; the test program keeps its own.
    return RunGame("", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(STORMDROP_BINARY) + " " +
                           args);
}
}  // namespace

TEST(GameProcess, WithoutADisplayRunsHeadlessAndSaysSo) {
    testsupport::TempFolder dir("game");
    Result r = RunWithoutDisplay("--frames 3 --scene showcase --data-dir " + dir.path.string());
    EXPECT_EQ(r.exit, 0) << r.output;
    EXPECT_NE(r.output.find("running headless"), std::string::npos) << r.output;
}

TEST(GameProcess, WithoutADisplayAMatchStartsAndReportsOnStandardErrorOnly) {
    // A first run: no menu to press without a screen, and no tutorial to play.
    testsupport::TempFolder dir("game");
    const std::string args = "--frames 90 --seed 3 --data-dir " + dir.path.string();
    Result r = RunWithoutDisplay(args);
    EXPECT_EQ(r.exit, 0) << r.output;
    EXPECT_NE(r.output.find("starting a match"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Match: lobby, 0:00 game time, 20 alive"), std::string::npos) << r.output;
    const Result out = RunGame("", "(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                                       std::string(STORMDROP_BINARY) + " " + args + " 2>/dev/null)");
    EXPECT_EQ(out.output, "");
}

TEST(GameProcess, CapturesTheLastFrameOfTheShowcaseOffscreen) {
    testsupport::TempFolder dir("game");
    const fs::path shot = dir.path / "shots" / "showcase.png";
    Result r = RunWithoutDisplay("--scene showcase --frames 4 --windowed 640x360 --capture " + shot.string() +
                                 " --data-dir " + dir.path.string());
    ASSERT_EQ(r.exit, 0) << r.output;
    ASSERT_TRUE(fs::exists(shot)) << r.output;
    std::ifstream f(shot, std::ios::binary);
    unsigned char h[24] = {};
    f.read(reinterpret_cast<char*>(h), 24);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(h + 1), 3), "PNG");
    auto be = [&](int o) { return (h[o] << 24) | (h[o + 1] << 16) | (h[o + 2] << 8) | h[o + 3]; };
    EXPECT_EQ(be(16), 640);
    EXPECT_EQ(be(20), 360);
}

TEST(GameProcess, AFailedCaptureIsAFailure) {
    testsupport::TempFolder dir("game");
    Result r = RunWithoutDisplay("--scene showcase --frames 2 --windowed 320x180 --capture /dev/full --data-dir " +
                                 dir.path.string());
    EXPECT_NE(r.exit, 0) << r.output;
    EXPECT_EQ(r.output.find("Captured"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("cannot write /dev/full"), std::string::npos) << r.output;
}

TEST(GameProcess, PresentationCommandLineErrors) {
    struct Case {
        const char* args;
        int exit;
        const char* says;
    } cases[] = {
        {"--headless --frames 2 --scene nowhere", 2, "no scene named 'nowhere'"},
        {"--headless --frames 2 --capture x.png", 2, "--capture needs"},
        {"--capture x.png", 2, "--capture needs"},
        {"--windowed 0x0", 2, "bad value"},
        {"--windowed 16384x16384", 2, "bad value"},
        {"-h", 0, "usage:"},
    };
    for (const Case& c : cases) {
        Result r = RunGame(c.args);
        EXPECT_EQ(r.exit, c.exit) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
    }
    // A scene name of 100 KB is not echoed whole.
    Result r = RunGame("--headless --frames 2 --scene " + std::string(100000, 'z'));
    EXPECT_EQ(r.exit, 2);
    // Counts both streams together, so the long name cannot slip out through either.
    EXPECT_LT(r.output.size(), 2000u) << r.output.size();
}
