// The stored mode as the game plays it: the seven numbers are the seven modes; an absent key, a
// number outside them or a value of another type (an edited or damaged save) is plain solo.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "platform/prefs/PrefStore.h"
#include "save/GameMode.h"

using game::GameMode;

namespace {

TEST(GameMode, TheStoredNumberChoosesTheModeAndAnythingElseIsSolo) {
    struct Case {
        int stored;
        GameMode plays;
    };
    const Case cases[] = {
        {0, GameMode::Solo},          {1, GameMode::RankedSolo}, {2, GameMode::Duos},
        {3, GameMode::Squads},        {4, GameMode::BigTeams},   {5, GameMode::OneAgainstAll},
        {6, GameMode::Zombies},       {7, GameMode::Solo},       {-1, GameMode::Solo},
        {42, GameMode::Solo},         {INT_MIN, GameMode::Solo}, {INT_MAX, GameMode::Solo},
    };
    for (const Case& c : cases) {
        std::unique_ptr<eng::PrefStore> store = eng::PrefStore::InMemory();
        Set(*store, game::kGameMode, c.stored);
        EXPECT_EQ(game::StoredGameMode(*store), c.plays) << c.stored;
    }
    std::unique_ptr<eng::PrefStore> store = eng::PrefStore::InMemory();
    EXPECT_EQ(game::StoredGameMode(*store), GameMode::Solo) << "absent";
    store->SetFloat(game::kGameMode.name, 2.0f);
    EXPECT_EQ(game::StoredGameMode(*store), GameMode::Solo) << "a float";
}

}  // namespace
