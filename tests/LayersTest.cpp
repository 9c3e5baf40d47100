// The layers, checked: every #include of the sources, in "" and in <> form, goes down the
// order written in docs/ARCHITECTURE.md and nowhere else. The gameplay folders stand on levels
// of their own, so a folder only ever knows the ones below it; a call back up goes through an
// interface or an event that the lower folder declares. Only the engine layer includes a
// library's header. Tests, benchmarks, fuzz targets and tools may include anything of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The order, lowest first. A folder may include the folders on the levels below its own;
// folders on one level know nothing of each other.
struct Level {
    std::string_view folder;
    int level;
};
constexpr Level kLevels[] = {
    {"platform", 0},      // the engine layer over the libraries
    {"save", 1},          // the stored keys and the game modes
    {"services", 2},      // the ads controller and the connectivity check
    {"storm", 2},         // the storm circle and its phases
    {"presentation", 3},  // the camera rig, models, pods, aiming rigs, cosmetics
    {"weapons", 4},       // guns, launchers, drinks, shots, impacts, explosions, barrels
    {"frontend", 4},      // the menu, the shop, settings, screenshots, the rating prompt
    {"loot", 5},          // boxes, drinks, chests and coins
    {"combatants", 6},    // the human and the bots
    {"match", 7},         // the match: its state, roster, rewards and HUD
    {"content", 8},       // the authored game: scenes, templates, tables, the wiring
    {"app", 9},           // main() and the command line
};

// Folders outside the order: they may include any part of the game.
constexpr std::string_view kFree[] = {"tests", "bench", "fuzz", "tools"};

std::optional<int> LevelOf(std::string_view folder) {
    for (const Level& l : kLevels)
        if (l.folder == folder) return l.level;
    return std::nullopt;
}

bool IsFree(std::string_view folder) { return std::find(std::begin(kFree), std::end(kFree), folder) != std::end(kFree); }

std::string_view TopFolder(std::string_view path) {
    const size_t slash = path.find('/');
    return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
}

struct Include {
    std::string file;    // the including source, from the root
    std::string target;  // what it names
    bool angled;         // <...> rather than "..."
    int line;
};

// The include a line of source makes, if any.
std::optional<Include> ParseInclude(std::string_view file, const std::string& text, int line) {
    static const std::regex include(R"re(^\s*#\s*include\s*([<"])([^>"]+)[>"])re");
    std::smatch m;
    if (!std::regex_search(text, m, include)) return std::nullopt;
    return Include{std::string(file), m[2].str(), m[1].str() == "<", line};
}

// A standard header is named without a folder or an extension (<vector>, <cmath>); anything
// else in angle brackets that is not a folder of ours is a library's.
bool IsStandardHeader(std::string_view target) {
    return target.find('/') == std::string_view::npos && target.find('.') == std::string_view::npos;
}

// Why the include may not be made, or nothing when it may.
std::optional<std::string> Refusal(const Include& i) {
    const std::string_view from = TopFolder(i.file), to = TopFolder(i.target);
    if (IsFree(from)) return std::nullopt;
    const std::optional<int> a = LevelOf(from), b = LevelOf(to);
    if (!a) return "the source lies in a folder that has no place in the order";
    if (!b && !IsFree(to)) {
        if (i.angled && IsStandardHeader(i.target)) return std::nullopt;
        if (from == "platform") return std::nullopt;
        if (!i.angled) return "names a header by no path from the root";
        return "includes a library's header: only platform/ does, and wraps it for the rest";
    }
    if (IsFree(to)) return "only tests, benchmarks and tools use what those folders hold";
    if (from == to || *b < *a) return std::nullopt;
    return *b > *a ? "goes up the layers" : "goes sideways, between folders on one level";
}

std::vector<Include> ReadIncludes(const fs::path& root, size_t& files) {
    std::vector<Include> out;
    files = 0;
    for (const fs::directory_entry& top : fs::directory_iterator(root)) {
        const std::string name = top.path().filename().string();
        if (!top.is_directory() || name.starts_with(".") || name == "build") continue;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(top.path())) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            ++files;
            const std::string file = fs::relative(e.path(), root).generic_string();
            std::ifstream in(e.path());
            std::string text;
            for (int n = 1; std::getline(in, text); ++n)
                if (std::optional<Include> i = ParseInclude(file, text, n)) out.push_back(*i);
        }
    }
    return out;
}

std::vector<std::string> Faults(const std::vector<Include>& includes) {
    std::vector<std::string> out;
    for (const Include& i : includes)
        if (std::optional<std::string> why = Refusal(i))
            out.push_back(i.file + ":" + std::to_string(i.line) + " includes " + i.target + ": " + *why);
    return out;
}

TEST(Layers, TheRulesRefuseWhatGoesUpOrSidewaysInEitherForm) {
    struct Case {
        const char* from;
        const char* line;
        bool allowed;
    };
    const Case cases[] = {
        {"platform/core/Scene.cpp", R"(#include "platform/render/Camera.h")", true},
        {"platform/render/GlDevice.cpp", "#include <epoxy/gl.h>", true},
        {"platform/core/Scene.cpp", R"(#include "match/MatchFlow.h")", false},
        {"platform/ui/Text.cpp", "#include <content/ui/HudKit.h>", false},
        {"match/MatchFlow.cpp", R"(#include "combatants/Player.h")", true},
        {"combatants/Player.cpp", R"(#include "match/MatchFlow.h")", false},
        {"combatants/Player.cpp", "#include <match/MatchFlow.h>", false},
        {"combatants/Player.cpp", R"(#include "weapons/Weapon.h")", true},
        {"weapons/Weapon.cpp", R"(#include "frontend/Rate.h")", false},     // one level: sideways
        {"storm/StormCircle.cpp", "#include <weapons/Weapon.h>", false},
        {"presentation/MCamera.cpp", R"(#include "storm/StormCircle.h")", true},
        {"storm/StormCircle.cpp", R"(#include "services/Connectivity.h")", false},
        {"storm/StormCircle.cpp", R"(#include "save/GameMode.h")", true},
        {"save/SaveKeys.h", R"(#include "storm/StormCircle.h")", false},
        {"match/MatchFlow.cpp", R"(#include "content/match/MatchScene.h")", false},
        {"content/Content.cpp", R"(#include "match/MatchFlow.h")", true},
        {"content/Content.cpp", R"(#include "app/Options.h")", false},
        {"app/main.cpp", R"(#include "content/Content.h")", true},
        {"match/MatchFlow.cpp", "#include <vector>", true},
        {"match/MatchFlow.cpp", "#include <glm/vec3.hpp>", false},
        {"content/island/GroundMesh.cpp", "#include <SDL2/SDL.h>", false},
        {"match/MatchFlow.cpp", R"(#include "tests/support/TestEngine.h")", false},
        {"bench/MatchBench.cpp", R"(#include "tests/support/TestEngine.h")", true},
        {"tests/match/MatchTest.cpp", "#include <gtest/gtest.h>", true},
    };
    for (const Case& c : cases) {
        const std::optional<Include> i = ParseInclude(c.from, c.line, 1);
        ASSERT_TRUE(i) << c.line;
        EXPECT_EQ(!Refusal(*i), c.allowed) << c.from << ": " << c.line;
    }
}

// A tree with one upward include in each form: the scan finds both, names the file and line,
// and leaves the downward ones alone.
TEST(Layers, AScanOfATreeFindsAPlantedUpwardInclude) {
    const fs::path root = fs::path(::testing::TempDir()) /
                          ("layers-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root);
    fs::create_directories(root / "storm");
    fs::create_directories(root / "match");
    std::ofstream(root / "storm/StormCircle.cpp") << "#include \"storm/StormCircle.h\"\n"
                                                  << "#include \"platform/core/Behaviours.h\"\n"
                                                  << "#include \"match/MatchFlow.h\"\n";
    std::ofstream(root / "storm/StormPhase.h") << "#pragma once\n#include <vector>\n#include <match/Roster.h>\n";
    std::ofstream(root / "match/MatchFlow.cpp") << "#include \"storm/StormCircle.h\"\n";
    size_t files = 0;
    std::vector<std::string> faults = Faults(ReadIncludes(root, files));
    fs::remove_all(root);
    std::sort(faults.begin(), faults.end());
    EXPECT_EQ(files, 3u);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0], "storm/StormCircle.cpp:3 includes match/MatchFlow.h: goes up the layers");
    EXPECT_EQ(faults[1], "storm/StormPhase.h:3 includes match/Roster.h: goes up the layers");
}

TEST(Layers, EveryIncludeOfTheTreeGoesDown) {
    const fs::path root = STORMDROP_SOURCE_DIR;
    size_t files = 0;
    const std::vector<Include> includes = ReadIncludes(root, files);
    ASSERT_GT(files, 300u) << "the sources were not found under " << root;
    for (const Include& i : includes)
        if (!i.angled || LevelOf(TopFolder(i.target))) {
            EXPECT_TRUE(fs::exists(root / i.target))
                << i.file << ":" << i.line << " includes " << i.target << ", which is not a path from the root";
        }
    for (const std::string& fault : Faults(includes)) ADD_FAILURE() << fault;
}

// Every folder of the tree has its place: a new one must be put in the order, not slip by.
TEST(Layers, EveryFolderOfTheTreeHasAPlace) {
    const fs::path root = STORMDROP_SOURCE_DIR;
    for (const fs::directory_entry& top : fs::directory_iterator(root)) {
        const std::string name = top.path().filename().string();
        if (!top.is_directory() || name.starts_with(".") || name == "build" || name == "docs" || name == "cmake")
            continue;
        bool sources = false;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(top.path()))
            sources |= e.path().extension() == ".cpp" || e.path().extension() == ".h";
        if (sources) {
            EXPECT_TRUE(LevelOf(name) || IsFree(name)) << name << "/ holds sources but has no place in the order";
        }
    }
}

}  // namespace
