/*
 * Builds a dense but unchanging HUD in code and drives one finger over it. BuildHud300 hangs the
 * grid, button bar, sliders, stick zones and timer under a single canvas, adding to the widget
 * tally by hand as it goes, while the frame-rate label draws itself through the overlay. The
 * returned Hud points at the left stick, and CircleFinger then moves the finger, so a caller can
 * keep one control busy while the rest stands still.
 */
#include "tests/support/UiHud.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"

using namespace eng;

namespace testsupport {

namespace {

// The text is a constant, so the label costs a draw in each OnGUI without its content ever
// changing.
class FpsLabel : public Behaviour {
public:
    void OnGUI(Overlay& gui) override {
        const int h = gui.screenHeight();
        // At a screen height of 1080 the strip starts at 972 and is 108 high, which is also the
        // font size.
        gui.Label({0, float(h - h / 10), float(gui.screenWidth()), float(h / 10)}, "FPS:30", h / 10, {1, 1, 1, 1});
    }
};

// Dereferences without a check, so pass only objects that have a RectTransform.
RectTransform& Rt(GameObject& go) { return *go.GetComponent<RectTransform>(); }

}  // namespace

Hud BuildHud300(Scene& scene) {
    Hud hud;
    Canvas& canvas = CreateScreenCanvas(scene, "HUD");
    Transform* root = &canvas.transform();

    GameObject& grid = CreateUiObject(scene, "Grid", root);
    // Ten columns need 10 * 100 + 9 * 10 = 1090 and ten rows 10 * 45 + 9 * 5 = 495, so all 100
    // cells fit in 1100 by 500.
    Rt(grid).SetAnchor({0.5f, 0.5f}, {1100, 500});
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.cellSize = {100, 45};
    layout.spacing = {10, 5};
    for (int i = 0; i < 100; ++i) {
        GameObject& cell = CreateUiObject(scene, "Cell", &grid.transform());
        cell.AddComponent<Image>().color = {0.2f, 0.3f, 0.4f, 0.8f};
        GameObject& label = CreateUiObject(scene, "Label", &cell.transform());
        Rt(label).Stretch();
        Text& t = label.AddComponent<Text>();
        t.SetText("Item " + std::to_string(i) + " 1,234");
        t.fontSize = 16;
        hud.widgets += 2;
    }
    GameObject& bar = CreateUiObject(scene, "Bar", root);
    // Anchored to both bottom corners, so a width delta of 0 means the full canvas width, at a
    // height of 60.
    Rt(bar).anchorMin = {0, 0};
    Rt(bar).anchorMax = {1, 0};
    Rt(bar).pivot = {0.5f, 0};
    Rt(bar).sizeDelta = {0, 60};
    auto& row = bar.AddComponent<HorizontalLayoutGroup>();
    // The row sizes its children, which is why the buttons below get no size of their own.
    row.childControlWidth = true;
    row.childControlHeight = true;
    row.spacing = 4;
    for (int i = 0; i < 50; ++i) {
        GameObject& b = CreateUiObject(scene, "Button", &bar.transform());
        b.AddComponent<Image>();
        b.AddComponent<Button>();
        hud.widgets += 1;
    }
    for (int i = 0; i < 25; ++i) {
        GameObject& s = CreateUiObject(scene, "Slider", root);
        Rt(s).anchorMin = Rt(s).anchorMax = {0, 1};
        Rt(s).pivot = {0, 1};
        Rt(s).sizeDelta = {150, 8};
        // Five columns 160 apart and rows 12 apart: slider 7 is in column 2, row 1, at (330, -22)
        // from the top left corner.
        Rt(s).SetAnchoredPosition({10.0f + (i % 5) * 160.0f, -10.0f - (i / 5) * 12.0f});
        s.AddComponent<Image>().color = {0, 0, 0, 0.5f};
        GameObject& fill = CreateUiObject(scene, "Fill", &s.transform());
        Rt(fill).Stretch();
        fill.AddComponent<Image>().color = {0.2f, 0.9f, 0.3f, 1};
        Slider& slider = s.AddComponent<Slider>();
        slider.fillRect = &Rt(fill);
        slider.SetRange(0, 100);
        // Values climb by 4 from 0 to 96, inside the range set just before, so each bar is filled
        // differently.
        slider.SetValue(float(i * 4));
        hud.widgets += 2;
    }
    for (int side = 0; side < 2; ++side) {
        GameObject& zone = CreateUiObject(scene, "Zone", root);
        // Side 0 is the bottom left corner and side 1 the bottom right; with the pivot equal to
        // the anchor, the zone extends inwards from its corner.
        Rt(zone).anchorMin = Rt(zone).anchorMax = Rt(zone).pivot = {float(side), 0};
        Rt(zone).sizeDelta = {500, 500};
        zone.AddComponent<Image>().color = {1, 1, 1, 0};
        GameObject& base = CreateUiObject(scene, "Base", &zone.transform());
        Rt(base).SetAnchor({0.5f, 0.5f}, {220, 220});
        base.AddComponent<Image>().color = {1, 1, 1, 0.3f};
        GameObject& knob = CreateUiObject(scene, "Knob", &base.transform());
        Rt(knob).SetAnchor({0.5f, 0.5f}, {90, 90});
        knob.AddComponent<Image>();
        Joystick& j = zone.AddComponent<Joystick>();
        j.background = &Rt(base);
        j.handle = &Rt(knob);
        if (side == 0) hud.leftStick = &j;
        hud.widgets += 4;
    }
    GameObject& timer = CreateUiObject(scene, "Timer", root);
    Rt(timer).SetAnchor({0.5f, 1}, {80, 80}, {0, -60});
    Image& radial = timer.AddComponent<Image>();
    radial.type = Image::Type::Filled;
    radial.SetFillAmount(0.6f);
    hud.widgets += 1;
    // A plain scene object outside the canvas is enough, since the label needs no RectTransform.
    scene.CreateObject("Fps").AddComponent<FpsLabel>();
    hud.widgets += 1;
    return hud;
}

void CircleFinger(Input& input, int step) {
    // At 0.3 radians a step a full turn takes about 21 calls. The position depends on the step
    // alone, so runs repeat exactly; step 0 is (280, 200).
    const float a = 0.3f * static_cast<float>(step);
    input.FingerMove(1, {200 + 80 * std::cos(a), 200 + 80 * std::sin(a)});
}

}  // namespace testsupport
