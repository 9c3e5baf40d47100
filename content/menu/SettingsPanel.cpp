#include "content/menu/SettingsPanel.h"

#include <functional>
#include <string>
#include <vector>

#include "content/GameAssets.h"
#include "content/ui/HudKit.h"
#include "frontend/Settings.h"
#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/QualityLevels.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace content {

using namespace ui;
using eng::TextAnchor;

namespace {

constexpr Color kRow{0.10f, 0.13f, 0.22f, 0.85f};
constexpr Color kOff{0.30f, 0.36f, 0.50f, 1};

// A labelled row of the panel; returns the row for its controls.
GameObject& Row(GameObject& panel, const char* name, const char* caption, float y, float height = 76) {
    eng::Image& row = Panel(panel, name, kTop, {1040, height}, {0, y}, kRow);
    Label(row.gameObject(), "Caption", caption, kLeft, {620, height}, {24, 0}, 28, kInk, TextAnchor::MiddleLeft);
    return row.gameObject();
}

// An ON/OFF switch at the right end of a row: the button's label is the state.
eng::Text& Switch(GameObject& row, const Sprite& frame, std::function<void()> flip) {
    eng::Button& b = TextButton(row, "Switch", "OFF", kRight, {170, 60}, {-16, 0}, kOff, frame);
    b.onClick.AddListener(std::move(flip));
    return ButtonLabel(b);
}

}  // namespace

game::Settings& BuildSettingsPanel(GameObject& root, Vector2 button) {
    eng::Scene& scene = root.scene();
    const GameAssets& assets = InstallGameAssets(scene.engine());
    const Sprite frame = assets.Icon("button");
    const bool inMatch = scene.buildIndex() == 1;

    GameObject& host = Node(root, "Settings", kTopRight, {0, 0});
    game::Settings& s = host.AddComponent<game::Settings>();
    // The menu's corner button is a raised one; the match's a flat one that stays out of the fight.
    s.ToggleBtnSprite = {assets.Icon("button"), assets.Icon("slot_empty")};

    // The panel under the button, so the button stays on top to close it again.
    GameObject& holder = Fill(root, "SettingsHolder");
    s.SettingsHolder = holder;
    eng::Image& dim = Panel(holder, "Dim", kCentre, {0, 0}, {0, 0}, Color(0, 0, 0, 0.55f));
    dim.gameObject().GetComponent<eng::RectTransform>()->Stretch();
    // Room for the developer section under the switches, and in a match the way home under it.
    eng::Image& box = Panel(holder, "Panel", kCentre, {1100, inMatch ? 900.0f : 800.0f}, {0, -10},
                            Color(0.05f, 0.07f, 0.13f, 0.96f), assets.Icon("button"));
    GameObject& panel = box.gameObject();
    Label(panel, "Title", "SETTINGS", kTop, {800, 80}, {0, -18}, 50, kAccent);
    game::Settings* settings = &s;
    TextButton(panel, "Close", "X", kTopRight, {76, 76}, {-18, -16}, kDanger, frame)
        .onClick.AddListener([settings] { settings->ToggleSettings(); });

    GameObject& quality = Row(panel, "Quality", "GRAPHICS", -104, 96);
    GameObject& levels = Node(quality, "Levels", kRight, {6 * 100.0f, 76}, {-16, 0});
    for (int i = 0; i < eng::kQualityLevelCount; ++i) {
        eng::Button& b = TextButton(levels, "Quality" + std::to_string(i), eng::kQualityLevels[static_cast<size_t>(i)].name,
                                    kLeft, {96, 76}, {i * 100.0f, 0}, kInk, frame);
        b.colors.normalColor = kOff;
        b.colors.pressedColor = Color(0.5f, 0.55f, 0.7f, 1);
        // The level in use is the one that cannot be pressed: it shows lit.
        b.colors.disabledColor = kAccent;
        ButtonLabel(b).fontSize = 19;
        b.onClick.AddListener([settings, i] { settings->ToggleQuality(i); });
        s.QualityBtns.emplace_back(b);
    }

    GameObject& volume = Row(panel, "Volume", "VOLUME", -212);
    eng::Slider& slider = Bar(volume, "AudioSlider", kRight, {560, 44}, {-16, 0}, kShieldBlue, frame);
    slider.SetInteractable(true);
    eng::Image& knob = Panel(slider.gameObject(), "Handle", kLeft, {30, 60}, {0, 0}, kInk, assets.Icon("knob_look"));
    knob.raycastTarget = false;
    slider.handleRect = knob.gameObject().GetComponent<eng::RectTransform>();
    slider.SetRange(0.0f, 1.0f);
    slider.SetValueWithoutNotify(1.0f);
    slider.onValueChanged.AddListener([settings](float) { settings->AudioVolumeChange(); });
    s.AudioSlider = slider;

    s.FPSShowView = Switch(Row(panel, "FirstPerson", "FIRST-PERSON SPECTATING", -300), frame,
                           [settings] { settings->FPSTViewoggle(); });
    s.ScreenshotShowView = Switch(Row(panel, "ScreenshotOnElim", "SCREENSHOT AT EACH ELIMINATION", -388), frame,
                                  [settings] { settings->ToggleScreenshotOnElim(); });
    s.ScreenshotCanvasText = Switch(Row(panel, "ScreenshotCanvas", "SCREENSHOTS WITHOUT INTERFACE", -476), frame,
                                    [settings] { settings->ToggleScreenshotCanvas(); });
    Switch(Row(panel, "Developer", "DEVELOPER MODE", -564), frame, [settings] { settings->ToggleDeveloper(); });

    // The developer section is shown exactly while the mode is on, so its switch reads "ON"
    // through it: a lit cover over the switch that lets the pointer through.
    GameObject& dev = Fill(panel, "DeveloperSettings");
    s.DeveloperSettings = dev;
    eng::Image& on = Panel(dev, "SwitchOn", kTopRight, {170, 60}, {-46, -572}, kAccent, frame);
    on.raycastTarget = false;
    Label(on.gameObject(), "Label", "ON", kCentre, {170, 60}, {0, 0}, 25);
    GameObject& section = Row(dev, "Section", "DEVELOPER", -652, 110);
    std::string device = "Renderer: ";
    if (const auto* r = scene.engine().FindService<eng::Renderer>()) device += r->deviceName();
    Label(section, "Device", device, kBottomLeft, {640, 30}, {24, 6}, 20, Color(1, 1, 1, 0.7f), TextAnchor::MiddleLeft,
          false);

    if (inMatch) {
        TextButton(panel, "Home", "BACK TO MENU", kBottom, {420, 84}, {0, 24}, Color(0.3f, 0.55f, 0.95f, 1), frame)
            .onClick.AddListener([settings] { settings->OpenMenu(); });
    }
    holder.SetActive(false);

    // The corner button last, so it draws over the open panel.
    eng::Button& toggle = TextButton(root, "SettingsButton", "", kTopRight, {96, 96}, button, Color(0.26f, 0.5f, 0.95f, 1),
                                     s.ToggleBtnSprite[inMatch ? 1 : 0]);
    // Three bars: the sign for settings a player looks for in a corner.
    for (int i = 0; i < 3; ++i)
        Panel(toggle.gameObject(), "Bar" + std::to_string(i), kCentre, {48, 8}, {0, 16.0f - 16.0f * i}, kInk).raycastTarget =
            false;
    toggle.onClick.AddListener([settings] { settings->ToggleSettings(); });
    s.ToggleBtn = toggle.gameObject().GetComponent<eng::Image>();
    return s;
}

void GiveWorldLook(eng::Scene& scene, const std::shared_ptr<eng::Material>& world) {
    if (!world) return;
    auto normal = std::make_shared<eng::Material>("NormalWorld");
    normal->CopyPropertiesFrom(*world);
    // Dusk over a dead island: everything greyed toward a sick green.
    auto zombie = std::make_shared<eng::Material>("ZombieWorld");
    zombie->CopyPropertiesFrom(*world);
    zombie->color = Color(world->color.r * 0.55f, world->color.g * 0.68f, world->color.b * 0.5f, world->color.a);
    std::vector<game::Settings*> panels;
    for (GameObject* rootObject : scene.rootObjects()) {
        panels.clear();
        rootObject->GetComponentsInChildren(panels, true);
        for (game::Settings* s : panels) {
            s->DefaultWorldMat = world;
            s->NormalWorldMat = normal;
            s->ZombWorldMat = zombie;
        }
    }
}

}  // namespace content
