// The tutorial's steps, recomputed every frame from the match, and its finish.
#include <gtest/gtest.h>

#include "save/SaveKeys.h"
#include "tests/match/MatchFixture.h"
#include "weapons/Weapon.h"

namespace matchtest {
namespace {

// A tutorial match with its screens authored as plain objects, the human and both bots down.
struct TutorialMatch {
    Match m;
    Tutorial* tut = nullptr;

    static MatchSetup Setup() {
        MatchSetup s;
        s.tutorialDone = false;
        // Ranked solo: outside the tutorial every kill and the win would earn points.
        s.mode = 1;
        s.author = [](Scene& scene, const MatchParts& match, HudWidgets& hud) {
            Tutorial& t = *match.flow->GetComponent<Tutorial>();
            auto hidden = [&](const char* name, bool on = false) -> GameObject& {
                GameObject& go = scene.CreateObject(name);
                go.SetActive(on);
                return go;
            };
            t.TutoriaObj = hidden("TutoriaObj");
            t.ChestsObj = hidden("Chests", true);
            t.TutorialUI = hidden("TutorialUI");
            t.ReloadBtn = hidden("Reload", true);
            t.TutorialBlocks = {hidden("Block0"), hidden("Block1")};
            t.SpecialBtns = {hidden("Special0", true), hidden("Special1", true), hidden("Special2", true)};
            t.FinishedTut = hidden("Finished");
            hud.pointsPopup = hidden("PopupPoints");
            hud.coinPopup = hidden("PopupCoins");
            hud.victory = hidden("Victory");
            hud.gameOver = hidden("GameOver");
        };
        return s;
    }

    TutorialMatch() : m(Setup()) {
        tut = m.match->GetComponent<Tutorial>();
        m.LandEveryone();
        m.human->TheWeapons.resize(4);
        m.Step();
    }

    // The one block showing, or -1.
    int Shown() const {
        int shown = -1;
        for (size_t i = 0; i < tut->TutorialBlocks.size(); ++i)
            if (tut->TutorialBlocks[i]->activeSelf()) {
                // Records a failure but goes on: with blocks 0 and 1 both active, i = 1 finds
                // shown already 0, fails here, and 1 is returned.
                EXPECT_EQ(shown, -1) << "two blocks at once";
                shown = static_cast<int>(i);
            }
        return shown;
    }
    Weapon& Gun() {
        GameObject& go = m.scene().CreateObject("Gun");
        Weapon& w = go.AddComponent<Weapon>();
        m.Step();
        return w;
    }
    void Eliminate(Player& bot) { Match::Hit(bot, m.human, 1000.0f); }
};

TEST(Tutorial, TheBlockFollowsSlotZeroAndTheBotsLeftEveryFrame) {
    TutorialMatch t;
    Tutorial& tut = *t.tut;
    EXPECT_TRUE(tut.isActiveAndEnabled());
    EXPECT_TRUE(tut.TutoriaObj->activeSelf());
    EXPECT_FALSE(tut.ChestsObj->activeSelf());
    EXPECT_TRUE(tut.TutorialUI->activeSelf());
    EXPECT_FALSE(tut.ReloadBtn->activeSelf());
    EXPECT_EQ(t.Shown(), 0);
    // The specials go with the blocks' indices; one past the blocks stays as authored.
    EXPECT_FALSE(tut.SpecialBtns[0]->activeSelf());
    EXPECT_FALSE(tut.SpecialBtns[1]->activeSelf());
    EXPECT_TRUE(tut.SpecialBtns[2]->activeSelf());

    Weapon& gun = t.Gun();
    std::vector<Ref<Weapon>>& slots = t.m.human->TheWeapons;
    struct Case {
        const char* what;
        int slot;  // where the gun is, -1 nowhere
        int block;
    } cases[] = {
        {"a gun in slot 1, slot 0 empty", 1, 0},
        {"a gun in slot 2, slot 0 empty", 2, 0},
        {"a gun in slot 0, both bots up", 0, 1},
        {"the gun dropped again", -1, 0},
    };
    for (const Case& c : cases) {
        for (Ref<Weapon>& s : slots) s.Reset();
        if (c.slot >= 0) slots[c.slot] = &gun;
        t.m.Step();
        EXPECT_EQ(t.Shown(), c.block) << c.what;
        EXPECT_FALSE(tut.FinishedTut->activeSelf()) << c.what;
    }

    slots[0] = &gun;
    std::vector<Player*> bots = t.m.Bots();
    ASSERT_EQ(bots.size(), 2u);
    t.Eliminate(*bots[0]);
    t.m.Step(30);
    EXPECT_EQ(t.m.match->Roster().size(), 2u);
    EXPECT_EQ(t.Shown(), 1) << "one bot down, one to go";
    EXPECT_FALSE(tut.FinishedTut->activeSelf());
    EXPECT_FALSE(t.m.match->Over());
}

TEST(Tutorial, BothBotsDownShowTheFinishPanelOverTheVictoryWithoutPoints) {
    TutorialMatch t;
    t.m.human->TheWeapons[0] = &t.Gun();
    for (Player* bot : t.m.Bots()) t.Eliminate(*bot);
    t.m.Step();
    MatchFlow& match = *t.m.match;
    Tutorial& tut = *t.tut;
    EXPECT_TRUE(tut.FinishedTut->activeSelf());
    EXPECT_FALSE(tut.TutorialBlocks.back()->activeSelf());
    EXPECT_TRUE(match.Over());
    EXPECT_TRUE(t.m.widgets.victory->activeSelf());
    // Over the next seconds (the slow motion and the popups' time): no points, ever.
    for (int i = 0; i < 150; ++i) {
        t.m.Step();
        ASSERT_FALSE(t.m.widgets.pointsPopup->activeSelf()) << "frame " << i;
    }
    EXPECT_EQ(t.m.parts.rewards->MatchPoints(), 0);
    EXPECT_EQ(Get(t.m.t.prefs(), game::kTotalPoints), 0);
    EXPECT_TRUE(tut.FinishedTut->activeSelf());
    // The stored state only changes at the finish button.
    EXPECT_EQ(Get(t.m.t.prefs(), game::kTutorial), 0);
    match.FinishTutorial();
    EXPECT_EQ(Get(t.m.t.prefs(), game::kTutorial), 1);
}

TEST(Tutorial, ARealMatchNeverShowsTheTutorial) {
    MatchSetup s = TutorialMatch::Setup();
    s.tutorialDone = true;
    Match m(s);
    m.LandEveryone();
    m.Step(5);
    Tutorial& tut = *m.match->GetComponent<Tutorial>();
    EXPECT_FALSE(tut.enabled());
    EXPECT_FALSE(tut.TutoriaObj->activeSelf());
    EXPECT_FALSE(tut.TutorialUI->activeSelf());
    EXPECT_TRUE(tut.ChestsObj->activeSelf());
    EXPECT_TRUE(tut.ReloadBtn->activeSelf());
}

}  // namespace
}  // namespace matchtest
