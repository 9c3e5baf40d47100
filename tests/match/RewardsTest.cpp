// Points and coins: the popups' running totals, the match and stored totals, and what a
// killed process keeps of them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <limits>

#include "match/Victory.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/render/ParticleSystem.h"
#include "save/SaveKeys.h"
#include "tests/match/FeedFixture.h"
#include "tests/support/KilledChild.h"

namespace matchtest {
namespace {

MatchSetup Mode(int mode, int maxPlayers = 4) {
    MatchSetup s;
    s.mode = mode;
    s.maxPlayers = maxPlayers;
    return s;
}

// Everyone down, and the frame after the player's touchdown (its landing fee) done.
void Land(FeedMatch& m) {
    m.LandEveryone();
    m.Step();
}

// The human eliminates `bot`, then stands on the coin it dropped for a frame.
void KillAndCollect(FeedMatch& m, Player& bot) {
    FeedMatch::Put(bot, m.human->transform().position() + Vector3(0.5f, 0, 0));
    Match::Hit(bot, m.human, 150);
    m.Step();
}

TEST(Coins, TwoCoinsWithinFourSecondsAddUpInThePopupAndInTheStore) {
    FeedMatch m;
    Land(m);
    std::vector<Player*> bots = m.Bots();
    const int before = Get(m.t.prefs(), game::kTotalMoney);
    KillAndCollect(m, *bots[0]);
    EXPECT_TRUE(m.widgets.coinPopup->activeSelf());
    EXPECT_EQ(FeedMatch::PopupText(m.widgets.coinPopup), "+10");
    EXPECT_TRUE(m.widgets.coinSound ? m.widgets.coinSound->isPlaying() : true);
    m.Step(60);
    KillAndCollect(m, *bots[1]);
    EXPECT_EQ(FeedMatch::PopupText(m.widgets.coinPopup), "+20");
    EXPECT_EQ(m.parts.rewards->MatchCoins(), 20);
    EXPECT_EQ(Get(m.t.prefs(), game::kTotalMoney) - before, 20);
    EXPECT_EQ(m.widgets.matchCoins->text(), "20");
    // Both popups close four seconds after the last award, and the next one counts afresh.
    m.Step(125);
    EXPECT_FALSE(m.widgets.coinPopup->activeSelf());
    KillAndCollect(m, *bots[2]);
    EXPECT_EQ(FeedMatch::PopupText(m.widgets.coinPopup), "+10");
    EXPECT_EQ(m.parts.rewards->MatchCoins(), 30);
}

TEST(Points, TheLandTicketNeverTakesTheTotalsBelowZeroAndTheSignFollowsTheAward) {
    MatchSetup setup = Mode(1);
    FeedMatch m(setup);
    Set(m.t.prefs(), game::kTotalPoints, 1);
    Land(m);
    EXPECT_TRUE(m.widgets.pointsPopup->activeSelf());
    EXPECT_EQ(FeedMatch::PopupText(m.widgets.pointsPopup), "-2");
    EXPECT_EQ(m.widgets.pointsReason->text(), "Land Ticket");
    EXPECT_EQ(m.parts.rewards->MatchPoints(), 0);
    EXPECT_EQ(Get(m.t.prefs(), game::kTotalPoints), 0);
    EXPECT_EQ(m.widgets.careerPoints->text(), "0");
    EXPECT_EQ(m.widgets.matchPoints->text(), "0");
    // A kill inside the four seconds: "+" and the running total of -1.
    Match::Hit(*m.Bots()[0], m.human, 150);
    EXPECT_EQ(FeedMatch::PopupText(m.widgets.pointsPopup), "+-1");
    EXPECT_EQ(m.widgets.pointsReason->text(), "Kill");
    EXPECT_EQ(m.parts.rewards->MatchPoints(), 1);
    EXPECT_EQ(Get(m.t.prefs(), game::kTotalPoints), 1);
}

TEST(Points, OnlyRankedSoloPaysPointsWhileCoinsFlowInEveryMode) {
    for (int mode : {0, 2, 3, 4, 5, 6, 1}) {
        FeedMatch m(Mode(mode, mode == 4 ? 17 : 6));
        Land(m);
        eng::Input& input = m.t.engine().Service<eng::Input>();
        input.PressKey(eng::KeyCode::Y);
        m.Step();
        input.ReleaseKey(eng::KeyCode::Y);
        Player* enemy = nullptr;
        for (Player* b : m.Bots())
            if (b->Team != m.human->Team) enemy = b;
        ASSERT_NE(enemy, nullptr);
        KillAndCollect(m, *enemy);
        const bool ranked = mode == 1;
        // Ranked: -2 at landing (held at 0), +1 for Y, +1 for the kill.
        EXPECT_EQ(Get(m.t.prefs(), game::kTotalPoints), ranked ? 2 : 0) << "mode " << mode;
        EXPECT_EQ(m.parts.rewards->MatchPoints(), ranked ? 2 : 0) << "mode " << mode;
        EXPECT_EQ(m.widgets.pointsPopup->activeSelf(), ranked) << "mode " << mode;
        EXPECT_EQ(Get(m.t.prefs(), game::kTotalMoney), 10) << "mode " << mode;
    }
}

TEST(Points, NothingIsPaidOnceThePlayerIsOut) {
    FeedMatch m(Mode(1));
    Land(m);
    const int stored = Get(m.t.prefs(), game::kTotalPoints);
    Match::Hit(*m.human, m.Bots()[0], 150);
    m.parts.rewards->AwardPoints(5, "Victory");
    m.parts.rewards->AwardEliminationPoint();
    EXPECT_EQ(Get(m.t.prefs(), game::kTotalPoints), stored);
}

TEST(Points, VictoryPaysFiveOnceAtGameOver) {
    FeedMatch m(Mode(1, 2));
    Land(m);
    const int stored = Get(m.t.prefs(), game::kTotalPoints);
    Match::Hit(*m.Bots()[0], m.human, 150);  // +1
    m.Step(10);
    ASSERT_TRUE(m.match->Over());
    EXPECT_EQ(Get(m.t.prefs(), game::kTotalPoints), stored + 6);
    EXPECT_EQ(m.widgets.pointsReason->text(), "Victory");
}

TEST(Points, EachNewStormPhasePaysItsRewardAndAPhaseWithoutOneOpensNoPopup) {
    MatchSetup setup = Mode(1);
    setup.sizes = {400, 300, 200};
    setup.damage = {0, 0, 0};
    setup.wait = {0.5f, 0.5f, 1000};
    setup.author = [](Scene&, const MatchParts& match, HudWidgets&) { match.flow->Storm()->Reward = {0, 0, 5}; };
    FeedMatch m(setup);
    Land(m);
    m.Step(130);  // the landing's popup has closed
    ASSERT_FALSE(m.widgets.pointsPopup->activeSelf());
    const int stored = Get(m.t.prefs(), game::kTotalPoints);
    // The first phase change (to phase 1, no reward) opens nothing; the second pays 5.
    while (m.storm->Which < 1) m.Step();
    EXPECT_FALSE(m.widgets.pointsPopup->activeSelf());
    while (m.storm->Which < 2) m.Step();
    EXPECT_TRUE(m.widgets.pointsPopup->activeSelf());
    EXPECT_EQ(FeedMatch::PopupText(m.widgets.pointsPopup), "+5");
    EXPECT_EQ(m.widgets.pointsReason->text(), "Storm");
    EXPECT_EQ(Get(m.t.prefs(), game::kTotalPoints), stored + 5);
}

// A career long enough (or a save edited by hand) holds counts near the limit of the stored
// number: an award there stops at the limit instead of wrapping round to a negative balance.
TEST(Rewards, TheStoredCoinsAndPointsStopAtTheLimitOfTheirNumber) {
    constexpr int kMost = std::numeric_limits<int>::max();
    struct Case {
        int money, points;
        int moneyAfter, pointsAfter;
    } cases[] = {
        {2147483640, kMost, kMost, kMost},          // a coin of 10 and a kill's point, past the limit
        {kMost - 10, kMost - 1, kMost, kMost},      // exactly onto it
        {kMost, kMost, kMost, kMost},               // already there
        {5, 5, 15, 6},                              // far from it: plain sums
    };
    for (const Case& c : cases) {
        FeedMatch m(Mode(1));
        Land(m);
        Set(m.t.prefs(), game::kTotalMoney, c.money);
        Set(m.t.prefs(), game::kTotalPoints, c.points);
        KillAndCollect(m, *m.Bots()[0]);
        EXPECT_EQ(Get(m.t.prefs(), game::kTotalMoney), c.moneyAfter) << c.money;
        EXPECT_EQ(Get(m.t.prefs(), game::kTotalPoints), c.pointsAfter) << c.points;
        EXPECT_EQ(m.widgets.careerPoints->text(), FormatN0(static_cast<int64_t>(c.pointsAfter)));
    }
}

TEST(Rewards, AStoredPointsCountBelowZeroComesBackToZeroWithTheNextAward) {
    // The landing ticket takes 2 from a damaged save's least number: 0, never a wrap to the top.
    FeedMatch m(Mode(1));
    Set(m.t.prefs(), game::kTotalPoints, std::numeric_limits<int>::min());
    Land(m);
    EXPECT_EQ(Get(m.t.prefs(), game::kTotalPoints), 0);
    EXPECT_EQ(m.parts.rewards->MatchPoints(), 0);
}

TEST(VictoryEffects, AnEffectShowsPlaysItsSoundAndItsConfetti) {
    FeedMatch m(Mode(0, 2));
    GameObject& panel = m.scene().CreateObject("Victory");
    content::BuildVictoryEffects(panel, m.widgets);
    Victory& v = *panel.GetComponent<Victory>();
    ASSERT_GE(v.TheEffects.size(), 1u);
    // The panel opening plays them one after another.
    m.Step();
    for (const Ref<GameObject>& e : v.TheEffects) EXPECT_FALSE(e->activeSelf());
    GameObject& first = *v.TheEffects[0];
    v.Effect(0);
    EXPECT_TRUE(first.activeSelf());
    EXPECT_TRUE(first.GetComponent<eng::AudioSource>()->isPlaying());
    EXPECT_TRUE(first.GetComponentInChildren<eng::ParticleSystem>()->isPlaying());
    v.Effect(99);  // no such effect
}

// A real child process earns a coin and a kill point, finishes that frame and is killed.
TEST(Rewards, AFrameThatCreditedCoinsAndPointsSurvivesSigkill) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("stormdrop-rewards-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(testsupport::RunThenKill([&] {
        MatchSetup setup = Mode(1);
        setup.dataDir = dir;
        FeedMatch m(setup);
        Land(m);  // -2 for the landing, held at 0
        Set(m.t.prefs(), game::kTotalPoints, 7);
        KillAndCollect(m, *m.Bots()[0]);  // +1 and 10 coins, then the frame ends
    }));

    std::ostringstream msg;
    auto store = eng::PrefStore::Open(dir, msg);
    EXPECT_EQ(Get(*store, game::kTotalMoney), 10);
    EXPECT_EQ(Get(*store, game::kTotalPoints), 8);
    store.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace matchtest
