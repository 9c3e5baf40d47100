#pragma once
// The settings panel, in the menu and in a match: graphics quality, master volume and four
// switches (first-person spectating, a screenshot at each elimination, screenshots without
// the interface, developer mode). Every value lives in the save store, where the rest of the
// game reads it; the panel writes them and shows them. It also gives the world its look for
// the mode: the zombie look in a zombie match, the normal one everywhere else.
#include <vector>

#include "platform/core/Behaviours.h"
#include "platform/render/Material.h"
#include "platform/ui/Sprite.h"

namespace eng {
class Button;
class Image;
class Slider;
class Text;
}  // namespace eng

namespace game {

class Settings : public Behaviour {
public:
    Ref<GameObject> SettingsHolder;
    Ref<eng::Slider> AudioSlider;
    Ref<eng::Text> FPSShowView;
    Ref<eng::Text> ScreenshotShowView;
    Ref<eng::Text> ScreenshotCanvasText;
    Ref<GameObject> DeveloperSettings;
    Ref<eng::Image> ToggleBtn;
    // By the build index of the scene the panel is in (0 the menu, 1 a match).
    std::vector<eng::Sprite> ToggleBtnSprite;
    // One per quality level, in level order.
    std::vector<Ref<eng::Button>> QualityBtns;
    eng::MaterialPtr DefaultWorldMat;
    eng::MaterialPtr ZombWorldMat;
    eng::MaterialPtr NormalWorldMat;

    void Start() override;

    void ToggleQuality(int Which);
    void FPSTViewoggle();
    void ToggleScreenshotOnElim();
    void ToggleScreenshotCanvas();
    void ToggleDeveloper();
    void AudioVolumeChange();
    void ToggleSettings();
    void OpenMenu();

    // What the first start on a new installation stores: full volume, and quality 2 before
    // the player has chosen one. Once per installation; the command line's --quality uses it
    // too, so that its level is not overwritten by the first panel.
    static void FirstRun(PrefStore& prefs);
    // Quality levels 3 and above are selected with the engine's expensive changes.
    static constexpr int kExpensiveFrom = 3;
};

}  // namespace game
