// Coins dropped by the player's eliminations: where they lie, who may take them, and how the
// pool's twenty are handed out again.
#include <gtest/gtest.h>

#include "save/SaveKeys.h"
#include "tests/match/FeedFixture.h"

namespace matchtest {
namespace {

// The count includes the human, so 23 gives 22 bots.
MatchSetup Players(int n) {
    MatchSetup s;
    s.maxPlayers = n;
    return s;
}

// The human stands at the origin; the victim falls `away` from it along x.
GameObject* Drop(FeedMatch& m, Player& victim, float away, Player* by) {
    FeedMatch::Put(victim, m.human->transform().position() + Vector3(away, 0, 0));
    Match::Hit(victim, by, 150);
    // The new coin is known by three signs: it is active, has a Timestamp above 0 and lies where
    // the victim stood. If the elimination dropped none, the search ends in null.
    for (const Ref<GameObject>& c : m.pool().TheCoins)
        if (c->activeSelf() && c->GetComponent<Coin>()->Timestamp > 0 &&
            glm::distance(c->transform().position(), victim.transform().position()) < 1e-4f)
            return c.Get();
    return nullptr;
}

TEST(Coin, IsTakenWithinAUnitOfThePlayerAndNotAtOne) {
    const struct {
        float away;
        bool taken;
    } cases[] = {{0.9f, true}, {1.0f, false}};
    for (const auto& c : cases) {
        FeedMatch m;
        m.LandEveryone();
        FeedMatch::Put(*m.human, {0, 0, 0});
        m.Step();
        GameObject* coin = Drop(m, *m.Bots()[0], c.away, m.human);
        ASSERT_NE(coin, nullptr);
        m.Step();
        EXPECT_EQ(coin->activeSelf(), !c.taken) << c.away;
        EXPECT_EQ(m.parts.rewards->MatchCoins(), c.taken ? 10 : 0) << c.away;
        if (c.taken) {
            EXPECT_EQ(coin->GetComponent<Coin>()->Timestamp, 0.0f);
        }
    }
}

TEST(Coin, SpinsAboutItsUprightAtTwentyFiveDegreesASecond) {
    FeedMatch m;
    m.LandEveryone();
    // Five units is well out of reach, so the coin is not taken while it turns.
    GameObject* coin = Drop(m, *m.Bots()[0], 5, m.human);
    ASSERT_NE(coin, nullptr);
    const Quaternion start = coin->transform().rotation();
    m.Step(30);
    // Multiplying by the inverse of the start leaves just the turn made since then, whatever way
    // the coin faced at first. Thirty steps are one second, hence 25 degrees.
    const float turned = glm::degrees(glm::angle(coin->transform().rotation() * glm::inverse(start)));
    EXPECT_NEAR(turned, 25.0f, 0.5f);
    EXPECT_TRUE(coin->activeSelf());
}

TEST(Coin, OnlyThePlayersEliminationsOfOthersDropOne) {
    FeedMatch m;
    m.LandEveryone();
    std::vector<Player*> bots = m.Bots();
    Drop(m, *bots[0], 5, bots[1]);  // a bot's kill
    EXPECT_EQ(m.LyingCoins(), 0);
    Drop(m, *m.human, 0, m.human);  // the player's own rocket
    EXPECT_EQ(m.LyingCoins(), 0);
    EXPECT_EQ(Get(m.t.prefs(), game::kTotalMoney), 0);
}

TEST(Coin, ACoinLeftAMinuteIsHandedToTheNextVictim) {
    FeedMatch m;
    m.LandEveryone();
    std::vector<Player*> bots = m.Bots();
    GameObject* first = Drop(m, *bots[0], 5, m.human);
    ASSERT_NE(first, nullptr);
    // 1830 steps at 30 a second are 61 seconds, just past the minute for which a coin stays
    // reserved.
    m.Step(30 * 61);
    EXPECT_TRUE(first->activeSelf());  // still lying, still spinning
    // The second victim falls on the other side of the player, so finding the same coin there
    // proves it was moved.
    GameObject* again = Drop(m, *bots[1], -5, m.human);
    EXPECT_EQ(again, first);
    EXPECT_EQ(m.LyingCoins(), 1);
}

TEST(Coin, WithEveryCoinReservedThePlayerIsPaidAtOnce) {
    FeedMatch m(Players(23));
    m.LandEveryone();
    std::vector<Player*> bots = m.Bots();
    ASSERT_EQ(bots.size(), 22u);
    for (int i = 0; i < 20; ++i) Drop(m, *bots[static_cast<size_t>(i)], 5.0f + i, m.human);
    EXPECT_EQ(m.LyingCoins(), 20);
    EXPECT_EQ(Get(m.t.prefs(), game::kTotalMoney), 0);
    Drop(m, *bots[20], -5, m.human);
    EXPECT_EQ(m.LyingCoins(), 20);
    EXPECT_EQ(Get(m.t.prefs(), game::kTotalMoney), 10);
    EXPECT_EQ(FeedMatch::PopupText(m.widgets.coinPopup), "+10");
}

}  // namespace
}  // namespace matchtest
