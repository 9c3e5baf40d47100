// The layers, checked: every #include in the sources goes down the layers
// (app -> content -> gameplay folders -> platform), and between gameplay folders only along
// the pairs of the table below. Tests, benchmarks and tools may include anything of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One folder a subsystem of the game.
constexpr std::array<std::string_view, 8> kGameplay{"match",   "combatants",   "weapons",  "storm",
                                                     "loot",    "presentation", "frontend", "services"};

// Who may include whom between gameplay folders, and why. The match manager sits in the middle:
// it drives everyone and everyone reports to it. Anything else goes through it or is a fault.
struct Sideways {
    std::string_view from, to, why;
};
constexpr Sideways kSideways[] = {
    {"match", "combatants", "the manager spawns, updates and ranks the combatants"},
    {"match", "weapons", "the manager keeps the weapon list and the projectile pool, and the weapon bar"},
    {"match", "loot", "the manager scatters the loot and keeps its lists"},
    {"match", "storm", "the manager runs the storm and colours the light by it"},
    {"match", "presentation", "the manager points the camera rig and the aiming rigs"},
    {"match", "services", "the manager waits for the connectivity check"},
    {"match", "frontend", "the manager takes the match's screenshots and opens its rating prompt"},
    {"combatants", "match", "a combatant reports to the manager and reads its HUD"},
    {"combatants", "weapons", "a combatant's slots hold weapons and fire them"},
    {"combatants", "loot", "a combatant takes loot and carries its boxes"},
    {"combatants", "storm", "a combatant takes the storm's damage and keeps out of it"},
    {"combatants", "presentation", "a combatant drives its model, its pod and its aiming rig"},
    {"combatants", "services", "the human's elimination asks the ads controller for an interstitial"},
    {"weapons", "presentation", "a held weapon gives the aiming rig its grips"},
    {"loot", "weapons", "a taker of loot is a weapon bearer, the loot registry extends the weapons' and coins pool like shots"},
    {"presentation", "storm", "the camera rig draws the way to the safe zone"},
    {"frontend", "match", "the menu opens the match and its settings panel sits in the match HUD"},
    {"frontend", "presentation", "the shop's previews are the game's models"},
    {"frontend", "services", "the menu shows the connectivity check"},
};

bool IsGameplay(std::string_view folder) {
    return std::find(kGameplay.begin(), kGameplay.end(), folder) != kGameplay.end();
}

// How high a folder sits; none for the folders that may include anything.
std::optional<int> Rank(std::string_view folder) {
    if (folder == "platform") return 0;
    if (IsGameplay(folder)) return 1;
    if (folder == "content") return 2;
    if (folder == "app") return 3;
    return std::nullopt;
}

std::string_view TopFolder(std::string_view path) { return path.substr(0, path.find('/')); }

// Why `from` (a source file, from the root) may not include `to` (a path from the root), or
// nothing when it may.
std::optional<std::string> Refusal(std::string_view from, std::string_view to) {
    const std::string_view a = TopFolder(from), b = TopFolder(to);
    if (b == "tests") {
        if (a == "tests" || a == "bench") return std::nullopt;
        return "only tests and benchmarks use the test support";
    }
    const std::optional<int> ra = Rank(a), rb = Rank(b);
    if (!ra || !rb || a == b) return std::nullopt;
    if (*rb > *ra) return "goes up the layers";
    if (*ra == 1 && *rb == 1) {
        for (const Sideways& s : kSideways)
            if (s.from == a && s.to == b) return std::nullopt;
        return "sideways between gameplay folders without a line in the table";
    }
    return std::nullopt;
}

struct Include {
    std::string file, target;
    int line;
};

std::vector<Include> ReadIncludes(const fs::path& root, size_t& files) {
    static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> out;
    files = 0;
    for (const fs::directory_entry& top : fs::directory_iterator(root)) {
        const std::string name = top.path().filename().string();
        if (!top.is_directory() || name.starts_with(".") || name == "build") continue;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(top.path())) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            ++files;
            std::ifstream in(e.path());
            std::string text;
            int n = 0;
            while (std::getline(in, text)) {
                ++n;
                std::smatch m;
                if (std::regex_search(text, m, quoted))
                    out.push_back({fs::relative(e.path(), root).generic_string(), m[1].str(), n});
            }
        }
    }
    return out;
}

TEST(Layers, TheRulesRefuseWhatGoesUpOrSideways) {
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    };
    const Case cases[] = {
        {"platform/core/Scene.cpp", "platform/render/Camera.h", true},
        {"platform/core/Scene.cpp", "match/GameManager.h", false},
        {"platform/ui/Text.cpp", "content/ui/HudKit.h", false},
        {"match/GameManager.cpp", "content/match/MatchScene.h", false},
        {"weapons/Weapon.cpp", "app/Options.h", false},
        {"combatants/Player.cpp", "weapons/Weapon.h", true},
        {"storm/StormCircle.cpp", "weapons/Weapon.h", false},
        {"services/Connectivity.cpp", "weapons/Weapon.h", false},
        {"content/Content.cpp", "match/GameManager.h", true},
        {"content/Content.cpp", "app/Options.h", false},
        {"app/main.cpp", "content/Content.h", true},
        {"match/GameManager.cpp", "tests/support/TestEngine.h", false},
        {"bench/MatchBench.cpp", "tests/support/TestEngine.h", true},
        {"tests/match/MatchTest.cpp", "app/Options.h", true},
    };
    for (const Case& c : cases) EXPECT_EQ(!Refusal(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
}

TEST(Layers, EveryIncludeGoesDownOrAlongTheTable) {
    const fs::path root = STORMDROP_SOURCE_DIR;
    size_t files = 0;
    const std::vector<Include> includes = ReadIncludes(root, files);
    ASSERT_GT(files, 300u) << "the sources were not found under " << root;
    for (const Include& i : includes) {
        EXPECT_TRUE(fs::exists(root / i.target)) << i.file << ":" << i.line << " includes " << i.target
                                                 << ", which is not a path from the root";
        if (std::optional<std::string> why = Refusal(i.file, i.target))
            ADD_FAILURE() << i.file << ":" << i.line << " includes " << i.target << ": " << *why;
    }
}

}  // namespace
