// A new player's first run, headless, from a fresh store: the tutorial straight away, a gun
// taken by walking onto it, both bots down, the finish panel's button with its interstitial,
// and the menu, which from then on leads into real matches of the stored mode.
#include "tests/frontend/MenuFixture.h"

#include "combatants/Player.h"
#include "match/MatchParts.h"
#include "match/Tutorial.h"
#include "platform/ads/Advertising.h"
#include "platform/ads/HouseAdNetwork.h"
#include "save/SaveKeys.h"
#include "weapons/Weapon.h"

namespace {

struct FirstRun : menutest::NavCache, menutest::MenuFixture {
    FirstRun() : NavCache("firstrun"), MenuFixture({}, false, eng::DeviceType::Desktop, path, false) {}
    game::MatchFlow& flow() { return *scene().FindWithTag("GameController")->GetComponent<game::MatchFlow>(); }
    game::Tutorial& tutorial() { return *flow().GetComponent<game::Tutorial>(); }
    // The block showing, or -1.
    int Block() {
        const auto& blocks = tutorial().TutorialBlocks;
        for (size_t i = 0; i < blocks.size(); ++i)
            if (blocks[i]->activeInHierarchy()) return static_cast<int>(i);
        return -1;
    }
};

TEST(FirstRun, AFreshStoreGoesThroughTheTutorialToTheMenuAndThenToRealMatches) {
    FirstRun g;
    content::StartFirstScene(g.t.engine());
    g.t.Step();
    ASSERT_EQ(g.scene().buildIndex(), 0);
    ASSERT_TRUE(g.StepUntilScene(1));
    game::MatchFlow& match = g.flow();
    ASSERT_TRUE(match.InTutorial());
    game::Player& me = *match.Followed();
    for (int i = 0; i < 30 * 10 && !me.Landed; ++i) g.t.Step();
    ASSERT_TRUE(me.Landed);
    g.t.Step();
    EXPECT_EQ(g.Block(), 0);
    EXPECT_FALSE(g.tutorial().FinishedTut->activeInHierarchy());

    // The nearest of the tutorial's guns, and a walk onto it with the arrow keys.
    std::vector<game::Weapon*> guns;
    g.tutorial().TutoriaObj->GetComponentsInChildren(guns, true);
    ASSERT_FALSE(guns.empty());
    game::Weapon* gun = guns.front();
    for (game::Weapon* w : guns)
        if (glm::distance(w->transform().position(), me.transform().position()) <
            glm::distance(gun->transform().position(), me.transform().position()))
            gun = w;
    eng::Input& input = g.t.engine().Service<eng::Input>();
    const eng::KeyCode key = gun->transform().position().x > me.transform().position().x ? eng::KeyCode::RightArrow
                                                                                         : eng::KeyCode::LeftArrow;
    auto flat = [](eng::Vector3 v) { return eng::Vector2{v.x, v.z}; };
    input.PressKey(key);
    for (int i = 0; i < 30 * 5 && glm::distance(flat(gun->transform().position()), flat(me.transform().position())) > 0.4f; ++i)
        g.t.Step();
    input.ReleaseKey(key);
    for (int i = 0; i < 30 * 4 && !(me.TheWeapons.size() > 0 && me.TheWeapons[0]); ++i) g.t.Step();
    ASSERT_TRUE(me.TheWeapons.size() > 0 && me.TheWeapons[0]) << "standing on the gun takes it";
    g.t.Step();
    EXPECT_EQ(g.Block(), 1);

    // Both bots stand still on the plaza; each falls to the player's fire.
    std::vector<game::Player*> bots;
    for (const eng::Ref<game::Player>& p : match.Roster())
        if (p && p->IsNpc) bots.push_back(p.Get());
    ASSERT_EQ(bots.size(), 2u);
    for (game::Player* bot : bots) {
        EXPECT_TRUE(bot->name() == "Bot1" || bot->name() == "Bot2") << bot->name();
        bot->KilledBy = &me;
        bot->KillerName = me.name();
        bot->Damage(1000.0f, false);
        g.t.Step();
    }
    g.t.Step();
    EXPECT_TRUE(match.Over());
    ASSERT_TRUE(g.tutorial().FinishedTut->activeInHierarchy());
    EXPECT_EQ(Get(g.prefs(), game::kTutorial), 0) << "finished only by the button";

    eng::HouseAdNetwork& ads = *g.t.engine().Service<eng::Advertising>().house();
    ASSERT_FALSE(ads.showing());
    g.Click(g.Named(*g.tutorial().FinishedTut, "Continue"));
    ASSERT_TRUE(g.StepUntilScene(0));
    EXPECT_EQ(Get(g.prefs(), game::kTutorial), 1);
    // The finish tried an interstitial; it stays over the menu until the player closes it.
    ASSERT_TRUE(ads.showing());
    EXPECT_FALSE(ads.showing()->rewarded);
    ads.Close();
    g.t.Step();
    EXPECT_FALSE(ads.showing());

    // The menu now stays: a name first, then PLAY starts a real match of the stored mode.
    g.t.StepSeconds(1.0);
    game::Menu& m = g.menu();
    EXPECT_TRUE(m.MenuUI->activeSelf());
    EXPECT_EQ(g.scene().buildIndex(), 0);
    ASSERT_TRUE(m.NameInputObj->activeSelf());
    g.Click(m.TheNameInputText->gameObject());
    g.t.engine().Service<eng::Input>().TypeText("Tarn");
    g.t.Step();
    g.Click(*m.ContinueBtn);
    g.t.StepSeconds(0.6);
    // A mode chosen earlier (squads) is what the next match plays.
    Set(g.prefs(), game::kGameMode, 3);
    g.Click(g.Named(*m.MainUI, "Play"));
    ASSERT_TRUE(g.StepUntilScene(1));
    g.t.Step();
    EXPECT_FALSE(g.flow().InTutorial());
    EXPECT_EQ(g.flow().GetComponent<game::Roster>()->PlayerTeam(), 3);
}

}  // namespace
