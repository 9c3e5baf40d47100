#include "frontend/Settings.h"

#include "platform/core/GameObject.h"
#include "platform/audio/Audio.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

const char* OnOff(bool on) { return on ? "ON" : "OFF"; }

// Flips a stored switch (any non-zero value reads as on) and shows its new state.
void Flip(PrefStore& prefs, const char* key, const Ref<eng::Text>& label) {
    const bool on = prefs.GetInt(key) == 0;
    prefs.SetInt(key, on ? 1 : 0);
    if (label) label->SetText(OnOff(on));
}

}  // namespace

void Settings::FirstRun(PrefStore& prefs) {
    if (prefs.GetInt("Begin1") != 0) return;
    prefs.SetFloat("AudioVolume", 1.0f);
    prefs.SetInt("Begin1", 1);
    prefs.SetInt("Quality", 2);
}

void Settings::Start() {
    PrefStore& prefs = Prefs();
    const bool zombies = prefs.GetInt("GameMode") == 6 && scene().FindWithTag("GameController") != nullptr;
    const eng::MaterialPtr& look = zombies ? ZombWorldMat : NormalWorldMat;
    if (DefaultWorldMat && look) DefaultWorldMat->CopyPropertiesFrom(*look);

    const int index = scene().buildIndex();
    if (ToggleBtn && index >= 0 && static_cast<size_t>(index) < ToggleBtnSprite.size())
        ToggleBtn->sprite = ToggleBtnSprite[static_cast<size_t>(index)];

    FirstRun(prefs);
    const float volume = prefs.GetFloat("AudioVolume");
    if (AudioSlider) AudioSlider->SetValueWithoutNotify(volume);
    // The stored volume holds from the first frame, whatever the slider was authored at.
    if (eng::Audio* audio = engine().FindService<eng::Audio>()) audio->SetMasterVolume(volume);

    if (FPSShowView) FPSShowView->SetText(OnOff(prefs.GetInt("FPSView") != 0));
    if (ScreenshotShowView) ScreenshotShowView->SetText(OnOff(prefs.GetInt("ScreenshotPic") != 0));
    if (ScreenshotCanvasText) ScreenshotCanvasText->SetText(OnOff(prefs.GetInt("ScreenshotPicCanvas") != 0));
    Show(DeveloperSettings, prefs.GetInt("Developer") != 0);
    ToggleQuality(prefs.GetInt("Quality"));
}

void Settings::ToggleQuality(int Which) {
    // A stored level outside the list (an older or damaged save) plays at the first level and
    // is left as it is until the player picks one.
    const bool known = Which >= 0 && static_cast<size_t>(Which) < QualityBtns.size();
    if (known) Prefs().SetInt("Quality", Which);
    const int level = known ? Which : 0;
    for (const Ref<eng::Button>& b : QualityBtns)
        if (b) b->SetInteractable(true);
    if (static_cast<size_t>(level) < QualityBtns.size() && QualityBtns[level]) QualityBtns[level]->SetInteractable(false);
    if (eng::Renderer* r = engine().FindService<eng::Renderer>()) r->SetQualityLevel(level, level >= kExpensiveFrom);
}

void Settings::FPSTViewoggle() { Flip(Prefs(), "FPSView", FPSShowView); }
void Settings::ToggleScreenshotOnElim() { Flip(Prefs(), "ScreenshotPic", ScreenshotShowView); }
void Settings::ToggleScreenshotCanvas() { Flip(Prefs(), "ScreenshotPicCanvas", ScreenshotCanvasText); }

void Settings::ToggleDeveloper() {
    const bool on = Prefs().GetInt("Developer") == 0;
    Prefs().SetInt("Developer", on ? 1 : 0);
    Show(DeveloperSettings, on);
}

void Settings::AudioVolumeChange() {
    if (!AudioSlider) return;
    const float v = AudioSlider->value();
    if (eng::Audio* audio = engine().FindService<eng::Audio>()) audio->SetMasterVolume(v);
    Prefs().SetFloat("AudioVolume", v);
}

void Settings::ToggleSettings() {
    if (GameObject* holder = SettingsHolder.Get()) holder->SetActive(!holder->activeSelf());
}

void Settings::OpenMenu() {
    // The menu is always registered with the game; a scene without one (a test's) stays.
    static_cast<void>(engine().scenes().LoadScene(0));
}

}  // namespace game
