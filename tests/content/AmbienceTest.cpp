// The cosmetic behaviours where the game puts them: the readouts in developer mode only, the
// shop preview's eyes blinking, the name dialog brought to the front, and in the match the
// human's eyes blinking while the bots' do not, the bots' capes still, the door trims glowing
// through their colours, the sea's ripples moving and the plaza's one flag pole.
#include <gtest/gtest.h>

#include "combatants/Player.h"
#include "match/MatchParts.h"
#include "platform/animation/Cloth.h"
#include "platform/render/MeshRenderer.h"
#include "presentation/Blink.h"
#include "presentation/FPSCounter.h"
#include "presentation/Models.h"
#include "presentation/ColourDrift.h"
#include "presentation/TextureMove.h"
#include "save/SaveKeys.h"
#include "tests/frontend/MenuFixture.h"

using namespace eng;

namespace {

template <class T>
std::vector<T*> All(Scene& s) {
    std::vector<T*> found, out;
    for (GameObject* root : s.rootObjects()) {
        root->GetComponentsInChildren(found, true);
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

}  // namespace

TEST(Ambience, TheMenusFrameRateShowsOnlyInDeveloperModeAndThePreviewBlinks) {
    for (int developer : {0, 1}) {
        menutest::MenuFixture f([developer](PrefStore& p) { Set(p, game::kDeveloper, developer); });
        f.t.StepSeconds(4.0);
        Transform* found = f.scene().Find("MenuCanvas")->transform().Find("FrameRate");
        ASSERT_NE(found, nullptr);
        GameObject* readout = &found->gameObject();
        EXPECT_EQ(readout->activeSelf(), developer != 0);
        if (developer) {
            EXPECT_NEAR(readout->GetComponent<game::FPSCounter>()->rate(), 30, 2);
        }

        // The character on the podium blinks: its eyes have been shut at least once.
        game::Blink* blink = nullptr;
        for (game::Blink* b : All<game::Blink>(f.scene()))
            if (b->isActiveAndEnabled()) blink = b;
        ASSERT_NE(blink, nullptr);
        bool shut = false;
        for (int i = 0; i < 120 && !shut; ++i) {
            f.t.Step();
            shut = blink->Eye[0]->localEulerAngles().x > 80.0f;
        }
        EXPECT_TRUE(shut);
    }
}

TEST(Ambience, EditBringsTheNameDialogOverEverythingOnTheMenusCanvas) {
    menutest::MenuFixture f([](PrefStore& p) { Set(p, game::kPlayerName, "Ada"); });
    Transform& canvas = f.scene().Find("MenuCanvas")->transform();
    GameObject& dialog = *f.menu().NameInputObj;
    ASSERT_FALSE(dialog.activeSelf());
    ASSERT_LT(dialog.transform().GetSiblingIndex(), canvas.childCount() - 1);
    f.Click(canvas.Find("MenuUI/NamePlate/Edit")->gameObject());
    EXPECT_TRUE(dialog.activeSelf());
    EXPECT_EQ(dialog.transform().GetSiblingIndex(), canvas.childCount() - 1);
}

TEST(Ambience, TheMatchBlinksOnlyTheHumanStillsTheBotsCapesAndMovesTrimsAndSea) {
    testsupport::TestEngine t;
    Set(t.prefs(), game::kTutorial, 1);
    content::InstallServices(t.engine());
    ASSERT_TRUE(t.engine().scenes().LoadNow(1));
    t.Step(3);
    int shown = 0;
    for (game::Blink* b : All<game::Blink>(t.scene())) {
        if (!b->transform().parent()->gameObject().activeInHierarchy()) continue;  // a model not worn
        const game::Player* wearer = b->gameObject().GetComponentInParent<game::Player>(true);
        ASSERT_NE(wearer, nullptr);
        EXPECT_EQ(b->gameObject().activeSelf(), !wearer->IsNpc) << wearer->name();
        ++shown;
    }
    EXPECT_GT(shown, 1);
    int botCapes = 0;
    for (Cloth* c : All<Cloth>(t.scene())) {
        const game::Player* wearer = c->gameObject().GetComponentInParent<game::Player>(true);
        if (!wearer || !wearer->IsNpc || !c->gameObject().activeInHierarchy()) continue;
        ++botCapes;
        EXPECT_FALSE(c->enabled());
    }
    EXPECT_GT(botCapes, 0);

    const std::vector<game::ColourDrift*> trims = All<game::ColourDrift>(t.scene());
    ASSERT_EQ(trims.size(), 3u);
    const std::vector<game::TextureMove*> seas = All<game::TextureMove>(t.scene());
    ASSERT_EQ(seas.size(), 1u);
    Material* sea = seas[0]->GetComponent<MeshRenderer>()->material();
    ASSERT_NE(sea->mainTexture, nullptr);
    const Color glowBefore = trims[0]->GetComponent<MeshRenderer>()->material()->emissionColor;
    const Vector2 seaBefore = sea->mainTextureOffset;
    t.Step(30);
    EXPECT_NE(trims[0]->GetComponent<MeshRenderer>()->material()->emissionColor, glowBefore);
    EXPECT_NE(sea->mainTextureOffset, seaBefore);

    // Past the tutorial the plaza's spawner has put up one flag pole and gone.
    int poles = 0;
    for (GameObject* root : t.scene().rootObjects()) poles += root->name == "FlagPole";
    EXPECT_EQ(poles, 1);
    EXPECT_EQ(t.scene().Find("PlazaSpawner"), nullptr);
}
