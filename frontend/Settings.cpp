#include "frontend/Settings.h"

#include "platform/core/GameObject.h"
#include "platform/audio/Audio.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "save/GameMode.h"
#include "save/SaveKeys.h"

namespace game {

namespace {

const char* OnOff(bool on) { return on ? "ON" : "OFF"; }

// Flips a stored switch (any non-zero value reads as on) and shows its new state.
void Flip(PrefStore& prefs, const SaveKey<int>& key, const Ref<eng::Text>& label) {
    const bool on = Get(prefs, key) == 0;
    Set(prefs, key, on ? 1 : 0);
    if (label) label->SetText(OnOff(on));
}

}  // namespace

void Settings::FirstRun(PrefStore& prefs) {
    if (Get(prefs, kSettingsStored) != 0) return;
    Set(prefs, kAudioVolume, 1.0f);
    Set(prefs, kSettingsStored, 1);
    Set(prefs, kQuality, 2);
}

void Settings::Start() {
    PrefStore& prefs = Prefs();
    const bool zombies = RulesOf(StoredGameMode(prefs)).zombies && scene().FindWithTag("GameController") != nullptr;
    const eng::MaterialPtr& look = zombies ? ZombWorldMat : NormalWorldMat;
    if (DefaultWorldMat && look) DefaultWorldMat->CopyPropertiesFrom(*look);

    const int index = scene().buildIndex();
    if (ToggleBtn && index >= 0 && static_cast<size_t>(index) < ToggleBtnSprite.size())
        ToggleBtn->sprite = ToggleBtnSprite[static_cast<size_t>(index)];

    FirstRun(prefs);
    const float volume = Get(prefs, kAudioVolume);
    if (AudioSlider) AudioSlider->SetValueWithoutNotify(volume);
    // The stored volume holds from the first frame, whatever the slider was authored at.
    if (eng::Audio* audio = engine().FindService<eng::Audio>()) audio->SetMasterVolume(volume);

    if (FPSShowView) FPSShowView->SetText(OnOff(Get(prefs, kFirstPersonView) != 0));
    if (ScreenshotShowView) ScreenshotShowView->SetText(OnOff(Get(prefs, kScreenshotOnElimination) != 0));
    if (ScreenshotCanvasText) ScreenshotCanvasText->SetText(OnOff(Get(prefs, kScreenshotWithoutInterface) != 0));
    Show(DeveloperSettings, Get(prefs, kDeveloper) != 0);
    ToggleQuality(Get(prefs, kQuality));
}

void Settings::ToggleQuality(int Which) {
    // A stored level outside the list (an older or damaged save) plays at the first level and
    // is left as it is until the player picks one.
    const bool known = Which >= 0 && static_cast<size_t>(Which) < QualityBtns.size();
    if (known) Set(Prefs(), kQuality, Which);
    const int level = known ? Which : 0;
    for (const Ref<eng::Button>& b : QualityBtns)
        if (b) b->SetInteractable(true);
    if (static_cast<size_t>(level) < QualityBtns.size() && QualityBtns[level]) QualityBtns[level]->SetInteractable(false);
    if (eng::Renderer* r = engine().FindService<eng::Renderer>()) r->SetQualityLevel(level, level >= kExpensiveFrom);
}

void Settings::FPSTViewoggle() { Flip(Prefs(), kFirstPersonView, FPSShowView); }
void Settings::ToggleScreenshotOnElim() { Flip(Prefs(), kScreenshotOnElimination, ScreenshotShowView); }
void Settings::ToggleScreenshotCanvas() { Flip(Prefs(), kScreenshotWithoutInterface, ScreenshotCanvasText); }

void Settings::ToggleDeveloper() {
    const bool on = Get(Prefs(), kDeveloper) == 0;
    Set(Prefs(), kDeveloper, on ? 1 : 0);
    Show(DeveloperSettings, on);
}

void Settings::AudioVolumeChange() {
    if (!AudioSlider) return;
    const float v = AudioSlider->value();
    if (eng::Audio* audio = engine().FindService<eng::Audio>()) audio->SetMasterVolume(v);
    Set(Prefs(), kAudioVolume, v);
}

void Settings::ToggleSettings() {
    if (GameObject* holder = SettingsHolder.Get()) holder->SetActive(!holder->activeSelf());
}

void Settings::OpenMenu() {
    // The menu is always registered with the game; a scene without one (a test's) stays.
    static_cast<void>(engine().scenes().LoadScene(0));
}

}  // namespace game
