// The rating prompt after a won match and the menu's rate-the-game button.
#include <gtest/gtest.h>

#include "frontend/Rate.h"
#include "platform/app/Application.h"
#include "save/SaveKeys.h"
#include "tests/frontend/MenuFixture.h"
#include "tests/match/MatchFixture.h"

namespace {

using namespace matchtest;

constexpr const char* kPage = "https://stormdrop.example/store";

// A match with the prompt on the controller, as the real scene has it.
struct RateMatch {
    explicit RateMatch(int storedRate, bool tutorialDone = true) : m(Setup(rate, storedRate, tutorialDone)) {
        app = &eng::InstallApplication(m.t.engine(), false);
    }
    static MatchSetup Setup(game::Rate*& rate, int storedRate, bool tutorialDone) {
        MatchSetup s;
        s.tutorialDone = tutorialDone;
        s.author = [&rate, storedRate](Scene& scene, const MatchParts& match, HudWidgets&) {
            Set(scene.engine().prefs(), game::kRated, storedRate);
            rate = &match.flow->gameObject().AddComponent<game::Rate>();
            rate->RateObj = scene.CreateObject("RateObj");
            rate->RealTimeObj = scene.CreateObject("RealTimeObj");
        };
        return s;
    }
    bool PromptShown() const { return Showing(rate->RateObj); }

    // Lands, lets the human win or lose, then plays `seconds` of game time on.
    void Finish(bool win, double seconds) {
        m.LandEveryone();
        std::vector<Player*> bots = m.Bots();
        if (win) {
            for (Player* bot : bots) Match::Hit(*bot, m.human, 150);
        } else {
            Match::Hit(*m.human, bots[0], 150);
            for (size_t i = 1; i < bots.size(); ++i) Match::Hit(*bots[i], bots[0], 150);
        }
        m.Step();
        ASSERT_TRUE(m.match->Over());
        Play(seconds);
    }
    void Play(double seconds) {
        const double until = m.t.time().time() + seconds;
        while (m.t.time().time() < until) m.Step();
    }

    game::Rate* rate = nullptr;
    Match m;
    eng::Application* app = nullptr;
};

TEST(RatePrompt, AWonMatchAsksFiveGameSecondsLaterAndNeverALostOneOrTheTutorial) {
    {
        RateMatch r(0);
        r.m.Step();
        EXPECT_FALSE(r.PromptShown());  // closed when the match starts
        r.Finish(true, 4.8);
        EXPECT_FALSE(r.PromptShown());
        r.Play(0.4);
        EXPECT_TRUE(r.PromptShown());
        EXPECT_TRUE(Showing(r.rate->RealTimeObj));
    }
    {
        RateMatch r(0);
        r.Finish(false, 8.0);
        EXPECT_FALSE(r.PromptShown());
        EXPECT_FALSE(r.rate->considered());
    }
    {
        RateMatch r(0, false);
        ASSERT_TRUE(r.m.match->InTutorial());
        r.Finish(true, 8.0);
        EXPECT_FALSE(r.PromptShown());
    }
}

TEST(RatePrompt, NoAsksAgainNextWinYesNeverAgainAndOpensTheStorePage) {
    int stored = 0;
    {
        RateMatch r(stored);
        r.Finish(true, 6.0);
        ASSERT_TRUE(r.PromptShown());
        r.rate->RateNo();
        EXPECT_FALSE(r.PromptShown());
        EXPECT_TRUE(Showing(r.rate->RealTimeObj));  // only closing the prompt takes it away
        // One chance a match: the routines still ending do not bring it back.
        r.Play(2.0);
        EXPECT_FALSE(r.PromptShown());
        stored = Get(r.m.t.prefs(), game::kRated);
        EXPECT_EQ(r.app->openedCount(), 0);
    }
    {
        RateMatch r(stored);
        r.Finish(true, 6.0);
        ASSERT_TRUE(r.PromptShown());
        r.rate->RateYes(kPage);
        EXPECT_FALSE(r.PromptShown());
        EXPECT_EQ(r.app->lastOpenedUrl(), kPage);
        stored = Get(r.m.t.prefs(), game::kRated);
        EXPECT_EQ(stored, 1);
    }
    RateMatch r(stored);
    r.Finish(true, 6.0);
    EXPECT_FALSE(r.PromptShown());
    // A page that is not a web address is not opened, and still counts as the answer.
    RateMatch other(0);
    other.rate->RateYes("file:///etc/passwd");
    EXPECT_EQ(other.app->openedCount(), 0);
    EXPECT_EQ(Get(other.m.t.prefs(), game::kRated), 1);
}

TEST(RateButton, GivesTheRewardCharacterOwnedAndInUseWithoutCoinsAndGoesForGood) {
    menutest::MenuFixture f([](eng::PrefStore& p) { Set(p, game::kPlayerName, "Marlowe"); });
    game::Menu& m = f.menu();
    const int reward = m.RateCharacter;
    ASSERT_GT(m.CharPrices.at(static_cast<size_t>(reward)), 0);
    ASSERT_TRUE(Showing(m.RateObj));
    EXPECT_EQ(Get(f.prefs(), game::OwnershipKey(true, reward)), 0);
    f.Click(*m.RateObj);
    EXPECT_EQ(Get(f.prefs(), game::kFreeCharacterTaken), 1);
    EXPECT_EQ(Get(f.prefs(), game::OwnershipKey(true, reward)), 1);
    EXPECT_EQ(Get(f.prefs(), game::kCharacterSelected), reward);
    EXPECT_EQ(Get(f.prefs(), game::kTotalMoney), 0);
    EXPECT_FALSE(Showing(m.RateObj));
    EXPECT_EQ(f.t.engine().Service<eng::Application>().lastOpenedUrl(), kPage);
    // The preview keeps the old character until the main panel opens again.
    EXPECT_EQ(m.WhichChar, 0);
    m.OpenCharacters();
    f.t.Step();
    // In the shop the entry has lost its price tag.
    EXPECT_FALSE(Showing(m.CreatedCharBtns.at(static_cast<size_t>(reward))->PriceHolder));
    m.OpenMain();
    EXPECT_EQ(m.WhichChar, reward);

    // A later start keeps the button hidden.
    menutest::MenuFixture again([](eng::PrefStore& p) {
        Set(p, game::kPlayerName, "Marlowe");
        Set(p, game::kFreeCharacterTaken, 1);
    });
    EXPECT_FALSE(Showing(again.menu().RateObj));
}

}  // namespace
