// The menu as a player meets it: first start, the shop, the balance, the modes, the sound
// guard, and saves it must survive.
#include "tests/frontend/MenuFixture.h"

#include "match/MatchParts.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/input/Utf8.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "presentation/LandPod.h"
#include "presentation/Models.h"
#include "save/SaveKeys.h"
#include "services/Connectivity.h"

namespace {

using menutest::MenuFixture;

// An empty reference counts as inactive. Only the object's own flag is read, so something under a
// hidden panel can still count as active.
bool Active(const eng::Ref<eng::GameObject>& go) { return go && go->activeSelf(); }

TEST(Menu, TheFirstStartAsksForANameAndGoesStraightIntoTheTutorial) {
    MenuFixture f({}, false);
    game::Menu& m = f.menu();
    EXPECT_TRUE(Active(m.NameInputObj));
    EXPECT_FALSE(Active(m.ContinueBtn));
    EXPECT_EQ(m.WhichChar, 0);
    EXPECT_EQ(m.WhichPod, 0);
    EXPECT_TRUE(Active(m.TheCharacters[0]));
    EXPECT_TRUE(Active(m.ThePods[0]));
    EXPECT_EQ(Get(f.prefs(), game::OwnershipKey(true, 0)), 1);
    EXPECT_EQ(Get(f.prefs(), game::kGameModeName), "SOLO");
    EXPECT_TRUE(m.TheChecker->IsConnected);
    EXPECT_TRUE(Active(m.BlackScreen));
    EXPECT_FALSE(Active(m.MenuUI));
    f.t.Step();
    EXPECT_TRUE(f.t.engine().scenes().loading());
    EXPECT_TRUE(Active(m.LoadOj));

    // The loading bar climbs to 0.9 and the match replaces the menu: the tutorial.
    float shown = 0;
    m.LoadSlider->onValueChanged.AddListener([&shown](float v) { shown = std::max(shown, v); });
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (f.scene().buildIndex() == 0 && std::chrono::steady_clock::now() < end) {
        f.t.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(f.scene().buildIndex(), 1);
    EXPECT_FLOAT_EQ(shown, 0.9f);
    game::MatchFlow* match = f.scene().FindWithTag("GameController")->GetComponent<game::MatchFlow>();
    EXPECT_TRUE(match->InTutorial());
}

TEST(Menu, ANameIsConfirmedOnlyOnceTheFieldHoldsOne) {
    MenuFixture f;
    game::Menu& m = f.menu();
    ASSERT_TRUE(Active(m.NameInputObj));
    f.Click(m.TheNameInputText->gameObject());
    f.t.engine().Service<eng::Input>().TypeText("Wren");
    f.t.Step();
    EXPECT_EQ(m.TheNameInputText->text(), "Wren");
    ASSERT_TRUE(Active(m.ContinueBtn));
    f.Click(*m.ContinueBtn);
    EXPECT_EQ(Get(f.prefs(), game::kPlayerName), "Wren");
    EXPECT_FALSE(Active(m.NameInputObj));
    EXPECT_EQ(m.NameText->text(), "Wren");
}

TEST(Menu, PressingAnUnownedEntryPreviewsItWithoutSelectingIt) {
    MenuFixture f([](eng::PrefStore& p) {
        Set(p, game::kPlayerName, "Me");
        Set(p, game::OwnershipKey(true, 2), 1);
    });
    game::Menu& m = f.menu();
    f.Click(f.Named(*m.MainUI, "Characters"));
    ASSERT_TRUE(Active(m.CharacterUI));
    f.Click(m.CreatedCharBtns[3]->gameObject());
    EXPECT_EQ(m.WhichChar, 3);
    EXPECT_EQ(Get(f.prefs(), game::kCharacterSelected), 0);
    EXPECT_TRUE(Active(m.TheCharacters[3]));
    EXPECT_FALSE(Active(m.TheCharacters[0]));
    EXPECT_TRUE(Active(m.BuyBtn));
    EXPECT_FALSE(Active(m.CreatedCharBtns[3]->SelectedImg));
    EXPECT_FALSE(m.CreatedCharBtns[3]->GetComponent<eng::Button>()->interactable());
    EXPECT_TRUE(Active(m.CreatedCharBtns[3]->PriceHolder));

    // An owned entry is selected as well as previewed.
    f.Click(m.CreatedCharBtns[2]->gameObject());
    EXPECT_EQ(Get(f.prefs(), game::kCharacterSelected), 2);
    EXPECT_FALSE(Active(m.BuyBtn));
    EXPECT_TRUE(Active(m.CreatedCharBtns[2]->SelectedImg));
    EXPECT_FALSE(Active(m.CreatedCharBtns[2]->PriceHolder));

    // Back on the main panel the stored selection is shown again.
    f.Click(m.CreatedCharBtns[5]->gameObject());
    f.Click(f.Named(*m.CharacterUI, "BackButton"));
    EXPECT_TRUE(Active(m.MainUI));
    EXPECT_EQ(m.WhichChar, 2);
    EXPECT_TRUE(Active(m.TheCharacters[2]));
    EXPECT_FALSE(Active(m.TheCharacters[5]));
}

TEST(Menu, APurchaseNeedsTheWholePriceAndNotACoinLess) {
    struct Case {
        bool pod;
        int which;
        int shortBy;
    };
    for (const Case c : {Case{false, 1, 0}, Case{false, 4, 1}, Case{true, 1, 0}, Case{true, 3, 1}}) {
        SCOPED_TRACE(testing::Message() << (c.pod ? "pod " : "character ") << c.which << " short by " << c.shortBy);
        MenuFixture f([](eng::PrefStore& p) { Set(p, game::kPlayerName, "Me"); });
        game::Menu& m = f.menu();
        const int price = c.pod ? m.PodPrices[c.which] : m.CharPrices[c.which];
        ASSERT_GT(price, 0);
        Set(f.prefs(), game::kTotalMoney, price - c.shortBy);
        f.t.StepSeconds(1.0);
        f.Click(f.Named(*m.MainUI, c.pod ? "Pods" : "Characters"));
        auto& entries = c.pod ? m.CreatedPodBtns : m.CreatedCharBtns;
        f.t.StepSeconds(1.0);
        f.Click(entries[c.which]->gameObject());
        eng::GameObject& buy = *(c.pod ? m.BuyBtnPod : m.BuyBtn);
        ASSERT_TRUE(buy.activeSelf());
        f.t.StepSeconds(1.0);
        f.Click(buy);
        const auto owned = game::OwnershipKey(!c.pod, c.which);
        const game::SaveKey<int>& selected = c.pod ? game::kPodSelected : game::kCharacterSelected;
        if (c.shortBy == 0) {
            EXPECT_EQ(Get(f.prefs(), game::kTotalMoney), 0);
            EXPECT_EQ(Get(f.prefs(), owned), 1);
            EXPECT_EQ(Get(f.prefs(), selected), c.which);
            EXPECT_TRUE(m.TheSound[1]->isPlaying());
            EXPECT_FALSE(buy.activeSelf());
            f.t.Step();
            EXPECT_FALSE(Active(entries[c.which]->PriceHolder));
        } else {
            EXPECT_EQ(Get(f.prefs(), game::kTotalMoney), price - 1);
            EXPECT_EQ(Get(f.prefs(), owned), 0);
            EXPECT_EQ(Get(f.prefs(), selected), 0);
            EXPECT_TRUE(m.TheSound[2]->isPlaying());
            EXPECT_FALSE(m.TheSound[1]->isPlaying());
            EXPECT_TRUE(buy.activeSelf());
        }
    }
}

TEST(Menu, TheBalanceEasesTowardANewOneUnlessAFrameTakesLongerThanATenth) {
    MenuFixture f([](eng::PrefStore& p) {
        Set(p, game::kPlayerName, "Me");
        Set(p, game::kTotalMoney, 300);
    });
    game::Menu& m = f.menu();
    EXPECT_EQ(m.TotalMoneyText->text(), "300");
    m.AddMoreMoney(1200);
    EXPECT_EQ(Get(f.prefs(), game::kTotalMoney), 1500);
    f.t.Step(1, 1.0 / 30.0);
    // A third of the way in one frame at 30 frames a second.
    EXPECT_EQ(m.TotalMoneyText->text(), "700");
    f.t.Step(1, 1.0 / 30.0);
    EXPECT_NE(m.TotalMoneyText->text(), "1,500");
    f.t.Step(60, 1.0 / 30.0);
    EXPECT_EQ(m.TotalMoneyText->text(), "1,500");

    m.AddMoreMoney(-1000);
    f.t.Step(1, 0.15);
    EXPECT_EQ(m.TotalMoneyText->text(), "500");
}

TEST(Menu, ArenaBadgesFollowThePointsOnlyInRankedSolo) {
    for (const auto& [points, badge] : {std::pair{99, 0}, {100, 1}, {199, 1}, {200, 2}, {0, 0}, {12345, 2}}) {
        SCOPED_TRACE(points);
        MenuFixture f([points](eng::PrefStore& p) {
            Set(p, game::kPlayerName, "Me");
            Set(p, game::kTotalPoints, points);
        });
        game::Menu& m = f.menu();
        for (const auto& b : m.ArenaSoloAchieve) EXPECT_FALSE(Active(b));
        m.ChooseMode(2);
        for (const auto& b : m.ArenaSoloAchieve) EXPECT_FALSE(Active(b));
        m.ChooseMode(1);
        EXPECT_EQ(Get(f.prefs(), game::kGameMode), 1);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Active(m.ArenaSoloAchieve[i]), i == badge) << i;
        EXPECT_TRUE(Active(m.GameModesObjs[1]));
        EXPECT_FALSE(Active(m.GameModesObjs[2]));
        EXPECT_EQ(m.GameModesObjs[1]->transform().Find("Points")->gameObject().GetComponent<eng::Text>()->text(),
                  eng::FormatN0(static_cast<int64_t>(points)));
        // The other cards keep their own words.
        EXPECT_EQ(m.GameModesObjs[2]->transform().Find("ModeName")->gameObject().GetComponent<eng::Text>()->text(),
                  "DUOS");
        EXPECT_TRUE(Active(m.MainUI));
        f.t.Step();
        EXPECT_EQ(m.GameModeText->text(), "RANKED SOLO");
        EXPECT_EQ(Get(f.prefs(), game::kGameModeName), "RANKED SOLO");
    }
}

TEST(Menu, TwoPressesWithinHalfASecondGiveOneSound) {
    MenuFixture f([](eng::PrefStore& p) { Set(p, game::kPlayerName, "Me"); });
    game::Menu& m = f.menu();
    f.t.StepSeconds(1.0);
    m.RefreshChar(4);
    EXPECT_TRUE(m.TheSound[0]->isPlaying());
    f.t.StepSeconds(0.3);
    m.Buy();  // not enough coins for it: the refusal, too soon after the click
    EXPECT_FALSE(m.TheSound[2]->isPlaying());
    f.t.StepSeconds(0.3);
    m.Buy();
    EXPECT_TRUE(m.TheSound[2]->isPlaying());
}

TEST(Menu, ThePreviewsTurnWithTheKeysOnADesktopAndTheStickOnAPhone) {
    {
        MenuFixture f([](eng::PrefStore& p) { Set(p, game::kPlayerName, "Me"); });
        game::Menu& m = f.menu();
        eng::Transform& set = m.TheModel->transform();
        const float before = set.eulerAngles().y;
        f.t.engine().Service<eng::Input>().PressKey(eng::KeyCode::D);
        f.t.Step(30);
        // "Horizontal" to the right turns the character to its left (a smaller yaw).
        EXPECT_LT(eng::DeltaAngle(before, set.eulerAngles().y), -30.0f);
        f.t.engine().Service<eng::Input>().ReleaseKey(eng::KeyCode::D);
        // The pod on the main panel rests at no rotation.
        m.ThePod->transform().SetEulerAngles({0, 90, 0});
        f.t.Step(1);
        EXPECT_NEAR(m.ThePod->transform().eulerAngles().y, 90.0f - m.RotSpeed / 30.0f, 0.01f);
    }
    {
        MenuFixture f([](eng::PrefStore& p) { Set(p, game::kPlayerName, "Me"); }, true, eng::DeviceType::Handheld);
        game::Menu& m = f.menu();
        ASSERT_TRUE(m.IsAndroid);
        ASSERT_TRUE(m.TheJoystick);
        f.Click(f.Named(*m.MainUI, "Pods"));
        eng::Vector3 c[4];
        m.TheJoystick->gameObject().GetComponent<eng::RectTransform>()->GetWorldCorners(c);
        const eng::Vector2 middle{(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
        eng::Input& input = f.t.engine().Service<eng::Input>();
        const float pod = m.ThePod->transform().eulerAngles().y;
        const float character = m.TheModel->transform().eulerAngles().y;
        input.FingerDown(7, middle);
        f.t.Step();
        input.FingerMove(7, middle - eng::Vector2{200, 0});
        f.t.Step(20);
        EXPECT_GT(eng::DeltaAngle(pod, m.ThePod->transform().eulerAngles().y), 20.0f);
        // Only the preview of the open shop turns.
        EXPECT_NEAR(eng::DeltaAngle(character, m.TheModel->transform().eulerAngles().y), 0.0f, 0.01f);
        input.FingerUp(7, middle);
    }
}

TEST(Menu, QuitEndsTheGame) {
    MenuFixture f([](eng::PrefStore& p) { Set(p, game::kPlayerName, "Me"); });
    f.Click(f.Named(*f.menu().MainUI, "Quit"));
    EXPECT_TRUE(f.t.engine().quitRequested());
}

TEST(Menu, TheCameraMovesToThePodStageAndBack) {
    MenuFixture f([](eng::PrefStore& p) { Set(p, game::kPlayerName, "Me"); });
    game::Menu& m = f.menu();
    EXPECT_LT(glm::distance(m.TheCam->position(), m.CharacterPos->position()), 0.01f);
    m.OpenPod();
    f.t.Step(90);
    EXPECT_LT(glm::distance(m.TheCam->position(), m.PodPos->position()), 0.01f);
    EXPECT_EQ(Get(f.prefs(), game::OwnershipKey(false, 0)), 1);
    m.OpenMain();
    f.t.Step(90);
    EXPECT_LT(glm::distance(m.TheCam->position(), m.CharacterPos->position()), 0.01f);
}

TEST(Menu, ADamagedSaveShowsTheFirstEntriesAndKeepsItsValues) {
    std::string badName = "\xff\xfe";
    for (int i = 0; i < 40; ++i) badName += "Zed";
    MenuFixture f([&badName](eng::PrefStore& p) {
        Set(p, game::kPlayerName, badName);
        Set(p, game::kCharacterSelected, 99);
        Set(p, game::kPodSelected, -3);
        Set(p, game::kGameMode, 42);
        Set(p, game::kQuality, 17);
        Set(p, game::kSettingsStored, 1);
    });
    game::Menu& m = f.menu();
    EXPECT_EQ(m.WhichChar, 0);
    EXPECT_EQ(m.WhichPod, 0);
    EXPECT_TRUE(Active(m.TheCharacters[0]));
    EXPECT_TRUE(Active(m.GameModesObjs[0]));
    EXPECT_EQ(m.GameModeText->text(), "SOLO");
    EXPECT_EQ(Get(f.prefs(), game::kGameModeName), "SOLO");
    EXPECT_EQ(f.t.engine().Service<eng::Renderer>().qualityLevel(), 0);
    const std::string& shown = m.NameText->text();
    EXPECT_EQ(eng::utf8::Count(shown), 16u);
    EXPECT_EQ(shown.size(), 16u);
    EXPECT_EQ(shown.substr(0, 3), "Zed");
    EXPECT_EQ(Get(f.prefs(), game::kCharacterSelected), 99);
    EXPECT_EQ(Get(f.prefs(), game::kPodSelected), -3);
    EXPECT_EQ(Get(f.prefs(), game::kGameMode), 42);
    EXPECT_EQ(Get(f.prefs(), game::kQuality), 17);
    EXPECT_EQ(Get(f.prefs(), game::kPlayerName), badName);

    // Choosing puts things right.
    m.ChooseMode(3);
    EXPECT_EQ(Get(f.prefs(), game::kGameMode), 3);
    f.settings().ToggleQuality(4);
    EXPECT_EQ(Get(f.prefs(), game::kQuality), 4);
}

}  // namespace
