// The whole way a new player goes: the tutorial first, then the menu, a name, a mode and a
// character bought with coins, a match that uses them, and the menu again.
#include <filesystem>

#include "tests/frontend/MenuFixture.h"

#include "combatants/Player.h"
#include "content/Content.h"
#include "match/MatchParts.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/Models.h"
#include "save/SaveKeys.h"

namespace {

namespace fs = std::filesystem;

using menutest::NavCache;

// The game from its first scene, with the menu's fixture's finger.
struct Game : menutest::MenuFixture {
    explicit Game(const fs::path& cache)
        : MenuFixture({}, false, eng::DeviceType::Desktop, cache, false) {}
    game::MatchFlow& flow() { return *scene().FindWithTag("GameController")->GetComponent<game::MatchFlow>(); }
    // Past the menu's half-second sound guard after each press.
    void Press(eng::GameObject& target) {
        Click(target);
        t.StepSeconds(0.6);
    }
};

int ShownCharacter(game::Player& p) {
    for (size_t i = 0; i < p.TheModels->CharModels.size(); ++i)
        if (p.TheModels->CharModels[i]->activeSelf()) return static_cast<int>(i);
    return -1;
}

TEST(FrontDoor, FromANewInstallationThroughTheMenuIntoAMatchAndBack) {
    NavCache cache("frontdoor");
    Game g(cache.path);
    content::StartFirstScene(g.t.engine());
    g.t.Step();
    ASSERT_EQ(g.scene().buildIndex(), 0);
    // No tutorial yet: straight into it.
    ASSERT_TRUE(g.StepUntilScene(1));
    EXPECT_TRUE(g.flow().InTutorial());
    // The tutorial's end stores that it is done; then the match's way home.
    Set(g.t.prefs(), game::kTutorial, 1);
    g.flow().OpenMenu();
    ASSERT_TRUE(g.StepUntilScene(0));

    g.t.Step();
    game::Menu* m = &g.menu();
    ASSERT_TRUE(m->NameInputObj->activeSelf());
    g.Press(m->TheNameInputText->gameObject());
    g.t.engine().Service<eng::Input>().TypeText("Tarn");
    g.t.Step();
    g.Press(*m->ContinueBtn);
    EXPECT_EQ(Get(g.t.prefs(), game::kPlayerName), "Tarn");

    g.Press(g.Named(*m->MainUI, "Mode"));
    ASSERT_TRUE(m->GameModeUI->activeSelf());
    g.Press(g.Named(*m->GameModeUI, "Modes/Mode2"));
    EXPECT_EQ(Get(g.t.prefs(), game::kGameMode), 2);
    EXPECT_TRUE(m->MainUI->activeSelf());

    // Coins won earlier; the Medic costs 1,000.
    Set(g.t.prefs(), game::kTotalMoney, 1200);
    g.Press(g.Named(*m->MainUI, "Characters"));
    g.Press(m->CreatedCharBtns[2]->gameObject());
    ASSERT_EQ(m->CharPrices[2], 1000);
    g.Press(*m->BuyBtn);
    EXPECT_EQ(Get(g.t.prefs(), game::kTotalMoney), 200);
    EXPECT_EQ(Get(g.t.prefs(), game::kCharacterSelected), 2);
    g.Press(g.Named(*m->CharacterUI, "BackButton"));
    // A plain click: the match may replace the menu within a few frames of it.
    g.Click(g.Named(*m->MainUI, "Play"));
    EXPECT_FALSE(m->MenuUI->activeSelf());
    ASSERT_TRUE(g.StepUntilScene(1));
    g.t.Step();

    game::MatchFlow& match = g.flow();
    EXPECT_FALSE(match.InTutorial());
    EXPECT_EQ(match.GetComponent<game::Roster>()->PlayerTeam(), 1);
    EXPECT_EQ(ShownCharacter(*match.Followed()), 2);
    EXPECT_EQ(match.Followed()->name(), "Tarn");
    EXPECT_EQ(Get(g.t.prefs(), game::kGameModeName), "DUOS");

    // A coin banked during the match shows on the balance back in the menu.
    Set(g.t.prefs(), game::kTotalMoney, Get(g.t.prefs(), game::kTotalMoney) + 35);
    match.OpenMenu();
    ASSERT_TRUE(g.StepUntilScene(0));
    g.t.StepSeconds(1.0);
    m = &g.menu();
    EXPECT_FALSE(m->NameInputObj->activeSelf());
    EXPECT_EQ(m->TotalMoneyText->text(), "235");
    EXPECT_EQ(m->WhichChar, 2);
    EXPECT_EQ(m->GameModeText->text(), "DUOS");
}

TEST(FrontDoor, AZombieMatchDarkensTheWorldAndTheMenuShowsItNormalAgain) {
    NavCache cache("frontdoor");
    Game g(cache.path);
    Set(g.t.prefs(), game::kTutorial, 1);
    Set(g.t.prefs(), game::kGameMode, 6);
    ASSERT_TRUE(g.t.engine().scenes().LoadNow(1));
    g.t.Step();
    auto look = [&g](eng::Color& world, eng::Color& normal, eng::Color& zombie) {
        std::vector<game::Settings*> found, under;
        for (eng::GameObject* root : g.scene().rootObjects()) {
            root->GetComponentsInChildren(under, true);
            found.insert(found.end(), under.begin(), under.end());
        }
        ASSERT_EQ(found.size(), 1u);
        world = found[0]->DefaultWorldMat->color;
        normal = found[0]->NormalWorldMat->color;
        zombie = found[0]->ZombWorldMat->color;
    };
    eng::Color world, normal, zombie;
    look(world, normal, zombie);
    EXPECT_NE(normal, zombie);
    EXPECT_EQ(world, zombie);

    // The match's settings panel, in the match's look, has the way home.
    g.Press(g.Named(*g.scene().Find("HUD"), "SettingsButton"));
    std::vector<game::Settings*> found;
    g.scene().Find("HUD")->GetComponentsInChildren(found, true);
    EXPECT_EQ(found[0]->ToggleBtn->sprite, found[0]->ToggleBtnSprite[1]);
    g.Press(g.Named(*found[0]->SettingsHolder, "Panel/Home"));
    ASSERT_TRUE(g.StepUntilScene(0));
    look(world, normal, zombie);
    EXPECT_EQ(world, normal);
}

}  // namespace
