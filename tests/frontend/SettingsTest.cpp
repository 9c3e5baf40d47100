// The settings panel in the menu: the first start, the quality levels, the volume, the
// switches; and its world look in a zombie match and back in the menu.
#include "tests/frontend/MenuFixture.h"

#include "platform/audio/Audio.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "save/SaveKeys.h"

namespace {

using menutest::MenuFixture;

TEST(Settings, TheFirstStartStoresQualityTwoAndFullVolume) {
    MenuFixture f([](eng::PrefStore& p) { Set(p, game::kPlayerName, "Me"); });
    game::Settings& s = f.settings();
    EXPECT_EQ(Get(f.prefs(), game::kSettingsStored), 1);
    EXPECT_EQ(Get(f.prefs(), game::kQuality), 2);
    EXPECT_FLOAT_EQ(Get(f.prefs(), game::kAudioVolume), 1.0f);
    ASSERT_EQ(s.QualityBtns.size(), static_cast<size_t>(eng::kQualityLevelCount));
    for (int i = 0; i < eng::kQualityLevelCount; ++i) EXPECT_EQ(s.QualityBtns[i]->interactable(), i != 2) << i;
    EXPECT_EQ(f.t.engine().Service<eng::Renderer>().qualityLevel(), 2);
    EXPECT_FLOAT_EQ(s.AudioSlider->value(), 1.0f);
    EXPECT_FALSE(s.SettingsHolder->activeSelf());
    // The menu's own look of the corner button.
    EXPECT_EQ(s.ToggleBtn->sprite, s.ToggleBtnSprite[0]);
}

TEST(Settings, LaterStartsKeepWhatWasStoredAndApplyTheVolume) {
    MenuFixture f([](eng::PrefStore& p) {
        Set(p, game::kPlayerName, "Me");
        Set(p, game::kSettingsStored, 1);
        Set(p, game::kQuality, 5);
        Set(p, game::kAudioVolume, 0.25f);
    });
    EXPECT_EQ(Get(f.prefs(), game::kQuality), 5);
    EXPECT_FLOAT_EQ(f.settings().AudioSlider->value(), 0.25f);
    EXPECT_FLOAT_EQ(f.t.engine().Service<eng::Audio>().masterVolume(), 0.25f);
}

TEST(Settings, ExpensiveChangesComeFromQualityThreeUp) {
    MenuFixture f([](eng::PrefStore& p) { Set(p, game::kPlayerName, "Me"); });
    game::Settings& s = f.settings();
    eng::Renderer& r = f.t.engine().Service<eng::Renderer>();
    // Each level's resolution scale is applied only with the expensive changes: going down
    // to a cheap level keeps the last expensive scale, going up to 3 or more takes its own.
    s.ToggleQuality(3);
    EXPECT_FLOAT_EQ(r.appliedResolutionScale(), 1.0f);
    s.ToggleQuality(0);
    EXPECT_EQ(r.qualityLevel(), 0);
    EXPECT_FLOAT_EQ(r.appliedResolutionScale(), 1.0f);
    EXPECT_EQ(Get(f.prefs(), game::kQuality), 0);
    EXPECT_FALSE(s.QualityBtns[0]->interactable());
    EXPECT_TRUE(s.QualityBtns[3]->interactable());
    s.ToggleQuality(4);
    EXPECT_EQ(r.appliedShadowMapSize(), 2048);
    s.ToggleQuality(3);
    EXPECT_EQ(r.appliedShadowMapSize(), 1024);
}

TEST(Settings, TheVolumeSliderDrivesTheMasterVolume) {
    MenuFixture f([](eng::PrefStore& p) { Set(p, game::kPlayerName, "Me"); });
    game::Settings& s = f.settings();
    f.Click(f.Named(*f.scene().Find("MenuCanvas"), "SettingsButton"));
    ASSERT_TRUE(s.SettingsHolder->activeSelf());
    s.AudioSlider->SetValue(0.4f);
    EXPECT_FLOAT_EQ(Get(f.prefs(), game::kAudioVolume), 0.4f);
    EXPECT_FLOAT_EQ(f.t.engine().Service<eng::Audio>().masterVolume(), 0.4f);
}

TEST(Settings, SwitchesFlipBetweenOnAndOffAndAnyStoredNonZeroIsOn) {
    MenuFixture f([](eng::PrefStore& p) {
        Set(p, game::kPlayerName, "Me");
        Set(p, game::kFirstPersonView, 7);
        Set(p, game::kDeveloper, -2);
    });
    game::Settings& s = f.settings();
    struct Row {
        game::SaveKey<int> key;
        eng::Text* label;
        std::function<void()> flip;
        bool startsOn;
    };
    const Row rows[] = {{game::kFirstPersonView, s.FPSShowView.Get(), [&s] { s.FPSTViewoggle(); }, true},
                        {game::kScreenshotOnElimination, s.ScreenshotShowView.Get(), [&s] { s.ToggleScreenshotOnElim(); }, false},
                        {game::kScreenshotWithoutInterface, s.ScreenshotCanvasText.Get(), [&s] { s.ToggleScreenshotCanvas(); }, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key.name);
        EXPECT_EQ(row.label->text(), row.startsOn ? "ON" : "OFF");
        row.flip();
        EXPECT_EQ(Get(f.prefs(), row.key), row.startsOn ? 0 : 1);
        EXPECT_EQ(row.label->text(), row.startsOn ? "OFF" : "ON");
        row.flip();
        EXPECT_EQ(Get(f.prefs(), row.key), row.startsOn ? 1 : 0);
        EXPECT_EQ(row.label->text(), row.startsOn ? "ON" : "OFF");
    }
    EXPECT_TRUE(s.DeveloperSettings->activeSelf());
    s.ToggleDeveloper();
    EXPECT_EQ(Get(f.prefs(), game::kDeveloper), 0);
    EXPECT_FALSE(s.DeveloperSettings->activeSelf());
    // Through the panel's own switch, as a player does it.
    f.Click(f.Named(*f.scene().Find("MenuCanvas"), "SettingsButton"));
    f.Click(f.Named(*s.SettingsHolder, "Panel/Developer/Switch"));
    EXPECT_EQ(Get(f.prefs(), game::kDeveloper), 1);
    EXPECT_TRUE(s.DeveloperSettings->activeSelf());
}

}  // namespace
