/*
 * Builds the showcase's two interfaces: a screen canvas with the controls, and a small panel
 * standing in the world. Helpers place a rectangle, add a label or an image, and assemble the bars
 * and sticks. For the screen canvas the icons are drawn into one atlas first, because the widgets
 * after them are handed those sprites. The status component is made with the title card and gets
 * its text, slots and sticks as each is built; the buttons report back to it, and its starting
 * slot is set once everything is connected.
 */
#include "content/showcase/ShowcaseUi.h"

#include "content/showcase/ShowcaseStatus.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"

using namespace eng;

namespace content {

namespace {

// The showcase's icons live as long as its canvas.
class ShowcaseIcons : public Component {
public:
    // The component sits on the canvas object, which keeps this atlas alive while the images there
    // use its sprites.
    SpriteAtlas atlas{256, 256};
    Sprite disc, ring, crosshair, bullet;
};

// A soft-edged disc or ring of the given radii (in pixels of the sprite), white.
void DrawRound(SpriteAtlas& atlas, const Sprite& s, float inner, float outer) {
    const float cx = s.width * 0.5f, cy = s.height * 0.5f;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            // Distance is measured from the pixel's centre, hence the half pixel.
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // Alpha falls from 1 to 0 over the last pixel before the outer radius: with outer 47,
            // a distance of 46.5 gives 0.5.
            float a = std::clamp(outer - d, 0.0f, 1.0f);
            // Skipped for a disc, since with inner 0 the same fade would thin out the pixels next
            // to the centre.
            if (inner > 0) a = std::min(a, std::clamp(d - inner, 0.0f, 1.0f));
            atlas.texture().SetPixel(s.x + x, s.y + y, 255, 255, 255, static_cast<uint8_t>(a * 255));
        }
}

void DrawCrosshair(SpriteAtlas& atlas, const Sprite& s) {
    // The ring writes every pixel of the sprite, clear ones too, so it must come before the arms
    // or it would wipe them out.
    DrawRound(atlas, s, s.width * 0.30f, s.width * 0.38f);
    const int mid = s.width / 2;
    for (int i = 0; i < s.width; ++i)
        for (int w = -2; w < 2; ++w)
            if (std::abs(i - mid) > s.width / 8) {
                // One pass draws both arms by swapping the axes, so the sprite must be square. At
                // 64 pixels the arms are 4 thick, on rows and columns 30 to 33, and leave 24 to 40
                // open in the middle.
                atlas.texture().SetPixel(s.x + i, s.y + mid + w, 255, 255, 255, 255);
                atlas.texture().SetPixel(s.x + mid + w, s.y + i, 255, 255, 255, 255);
            }
}

void DrawBullet(SpriteAtlas& atlas, const Sprite& s) {
    const float r = s.width * 0.5f;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            // A rounded tip on a straight case.
            const float dy = std::max(0.0f, r - y - 0.5f);
            const float dx = x + 0.5f - r;
            const bool inside = dx * dx + dy * dy <= r * r;
            // A lighter shade for the tip's end, a darker one for the rest: 64 rows change at row
            // 29.
            const uint8_t g = y < s.height * 0.45f ? 190 : 150;
            if (inside) atlas.texture().SetPixel(s.x + x, s.y + y, 235, g, 60, 255);
        }
}

// The object must have a RectTransform, as those from CreateUiObject do; the pointer is not
// checked.
RectTransform& Rt(GameObject& go) { return *go.GetComponent<RectTransform>(); }

GameObject& Place(Scene& scene, const char* name, Transform* parent, Vector2 anchor, Vector2 size, Vector2 position) {
    GameObject& go = CreateUiObject(scene, name, parent);
    RectTransform& rt = Rt(go);
    // Using the anchor as the pivot too makes the position an offset between matching corners.
    // Anchor {0, 1} with {24, -24} puts the widget's top left corner 24 in and 24 down from the
    // parent's.
    rt.pivot = anchor;
    rt.SetAnchor(anchor, size, position);
    return go;
}

Text& Label(Scene& scene, Transform* parent, const std::string& s, int size, Color color, TextAnchor align,
            bool bold = false) {
    GameObject& go = CreateUiObject(scene, "Text", parent);
    Rt(go).Stretch();
    Text& t = go.AddComponent<Text>();
    t.SetText(s);
    t.fontSize = size;
    t.color = color;
    t.alignment = align;
    t.bold = bold;
    // The text covers its whole parent, so as a target it could take the presses meant for the
    // button beneath it.
    t.raycastTarget = false;
    return t;
}

// Returns the image so that a caller can go on to make it a filled one or stop it taking presses.
Image& Panel(GameObject& go, Color color, const Sprite& sprite = {}) {
    Image& i = go.AddComponent<Image>();
    i.color = color;
    i.sprite = sprite;
    return i;
}

Slider& Bar(Scene& scene, Transform* parent, Vector2 position, Color fill, float value, const char* caption) {
    GameObject& go = Place(scene, "Slider", parent, {0.5f, 1}, {500, 40}, position);
    Panel(go, {0, 0, 0, 0.55f});
    GameObject& area = CreateUiObject(scene, "FillArea", &go.transform());
    // The inset of 3 leaves a dark frame of the background around the fill.
    Rt(area).Stretch({3, 3}, {-3, -3});
    GameObject& fillGo = CreateUiObject(scene, "Fill", &area.transform());
    Rt(fillGo).Stretch();
    Panel(fillGo, fill);
    Slider& s = go.AddComponent<Slider>();
    s.fillRect = &Rt(fillGo);
    // The range is set before the value, so 87 is measured against 0 to 100 and not against the
    // range a new slider starts with.
    s.SetRange(0, 100);
    s.SetValue(value);
    // The caption is written once from the starting value, with any fraction cut off, and does not
    // follow later changes of the slider.
    Label(scene, &go.transform(), std::string(caption) + " " + std::to_string(static_cast<int>(value)) + "/100", 24,
          {1, 1, 1, 1}, TextAnchor::MiddleCenter, true);
    return s;
}

Joystick& Stick(Scene& scene, Transform* parent, Vector2 anchor, const ShowcaseIcons& icons) {
    GameObject& zone = Place(scene, "StickZone", parent, anchor, {480, 480}, {0, 0});
    // Alpha 0 keeps the zone unseen, while its image gives the whole 480 square something to
    // touch, well beyond the visible base.
    Panel(zone, {1, 1, 1, 0});
    GameObject& base = CreateUiObject(scene, "Base", &zone.transform());
    Rt(base).SetAnchor({0.5f, 0.5f}, {260, 260});
    Panel(base, {1, 1, 1, 0.45f}, icons.ring);
    // A child of the base, so the knob is placed relative to the base's centre and goes along if
    // the base moves.
    GameObject& knob = CreateUiObject(scene, "Knob", &base.transform());
    Rt(knob).SetAnchor({0.5f, 0.5f}, {110, 110});
    Panel(knob, {1, 1, 1, 0.85f}, icons.disc);
    Joystick& j = zone.AddComponent<Joystick>();
    j.background = &Rt(base);
    j.handle = &Rt(knob);
    j.deadZone = 0.1f;
    return j;
}

}  // namespace

void BuildShowcaseUi(Scene& scene) {
    Canvas& canvas = CreateScreenCanvas(scene, "ShowcaseCanvas");
    Transform* root = &canvas.transform();
    ShowcaseIcons& icons = canvas.gameObject().AddComponent<ShowcaseIcons>();
    icons.disc = icons.atlas.Allocate(96, 96);
    icons.ring = icons.atlas.Allocate(128, 128);
    icons.crosshair = icons.atlas.Allocate(64, 64);
    icons.bullet = icons.atlas.Allocate(24, 64);
    // Both radii stop one pixel short of half the sprite, 47 of 48 and 63 of 64, so the soft edge
    // is not cut off at the border.
    DrawRound(icons.atlas, icons.disc, 0, 47);
    DrawRound(icons.atlas, icons.ring, 52, 63);
    DrawCrosshair(icons.atlas, icons.crosshair);
    DrawBullet(icons.atlas, icons.bullet);
    // One Touch after the last drawing serves all four icons.
    icons.atlas.texture().Touch();

    const Color white{1, 1, 1, 1};
    // Title card, top left, with the controls' readout under the title.
    GameObject& card = Place(scene, "Title", root, {0, 1}, {600, 250}, {24, -24});
    Panel(card, {0.05f, 0.08f, 0.15f, 0.7f});
    GameObject& titleArea = CreateUiObject(scene, "TitleArea", &card.transform());
    Rt(titleArea).Stretch({20, 16}, {-20, -16});
    Label(scene, &titleArea.transform(), "Stormdrop", 52, {1, 0.85f, 0.2f, 1}, TextAnchor::UpperLeft, true);
    Label(scene, &titleArea.transform(),
          "Every widget on one screen: text, fills, a slider, buttons, a field and two sticks.", 24,
          {0.85f, 0.9f, 1, 1}, TextAnchor::LowerLeft);
    GameObject& readout = Place(scene, "Status", &titleArea.transform(), {0, 1}, {560, 64}, {0, -70});
    ShowcaseStatus& status = card.AddComponent<ShowcaseStatus>();
    // Starts empty; the status fills it at its first update.
    status.line = &Label(scene, &readout.transform(), "", 24, {0.6f, 1, 0.7f, 1}, TextAnchor::UpperLeft);

    // Name field under it.
    GameObject& fieldGo = Place(scene, "NameField", root, {0, 1}, {600, 64}, {24, -290});
    Panel(fieldGo, {1, 1, 1, 0.92f});
    GameObject& fieldTextArea = CreateUiObject(scene, "Area", &fieldGo.transform());
    Rt(fieldTextArea).Stretch({16, 6}, {-16, -6});
    // Placeholder and typed text share one area and lie on top of each other; the input field is
    // given both so that it can show the one that applies.
    Text& placeholder = Label(scene, &fieldTextArea.transform(), "Your name...", 30, {0.4f, 0.4f, 0.45f, 1},
                              TextAnchor::MiddleLeft);
    Text& typed = Label(scene, &fieldTextArea.transform(), "", 30, {0.1f, 0.1f, 0.15f, 1}, TextAnchor::MiddleLeft);
    InputField& field = fieldGo.AddComponent<InputField>();
    field.textComponent = &typed;
    field.placeholder = &placeholder;
    field.characterLimit = 16;
    field.SetText("Rookie");

    // Health and shield, top centre.
    Bar(scene, root, {0, -24}, {0.25f, 0.85f, 0.35f, 1}, 87, "Health");
    // 50 below the first bar, which is 40 high, leaving a gap of 10.
    Bar(scene, root, {0, -74}, {0.25f, 0.6f, 1, 1}, 48, "Shield");

    // Reload timer (radial) and pick-up progress (horizontal), top right.
    GameObject& timerBack = Place(scene, "ReloadBack", root, {1, 1}, {150, 150}, {-24, -24});
    Panel(timerBack, {0, 0, 0, 0.5f}, icons.disc);
    GameObject& timer = CreateUiObject(scene, "Reload", &timerBack.transform());
    // The inset leaves a rim of the dark disc visible around the timer.
    Rt(timer).Stretch({10, 10}, {-10, -10});
    Image& radial = Panel(timer, {1, 0.75f, 0.2f, 1}, icons.disc);
    radial.type = Image::Type::Filled;
    radial.fillMethod = Image::FillMethod::Radial360;
    radial.fillOrigin = Image::Top;
    // 0.65 of a full turn is 234 degrees, counted from the top.
    radial.SetFillAmount(0.65f);
    // Made after the timer under the same parent, so it is drawn over it.
    GameObject& cross = CreateUiObject(scene, "Crosshair", &timerBack.transform());
    Rt(cross).SetAnchor({0.5f, 0.5f}, {64, 64});
    Panel(cross, white, icons.crosshair).raycastTarget = false;

    GameObject& progressBack = Place(scene, "TakeBack", root, {1, 1}, {330, 36}, {-24, -196});
    Panel(progressBack, {0, 0, 0, 0.5f});
    GameObject& progress = CreateUiObject(scene, "Take", &progressBack.transform());
    Rt(progress).Stretch({4, 4}, {-4, -4});
    Image& horizontal = Panel(progress, {0.3f, 0.9f, 1, 1});
    horizontal.type = Image::Type::Filled;
    horizontal.fillMethod = Image::FillMethod::Horizontal;
    horizontal.SetFillAmount(0.4f);
    // Fixed text that matches the fill of 0.4 above; change the two together.
    Label(scene, &progressBack.transform(), "Taking... 40%", 22, white, TextAnchor::MiddleCenter, true);

    // Damage numbers in shield blue and health yellow.
    GameObject& numbers = Place(scene, "DamageNumbers", root, {0.5f, 0.5f}, {400, 100}, {0, 210});
    // Both numbers fill the same rectangle and are kept apart only by their left and right
    // alignment.
    Label(scene, &numbers.transform(), "25", 64, {0, 0, 1, 1}, TextAnchor::MiddleLeft, true);
    Label(scene, &numbers.transform(), "24", 64, {1, 0.9215686f, 0.0156863f, 1}, TextAnchor::MiddleRight, true);

    // Weapon bar, bottom centre: four slot buttons, the held one not pressable.
    GameObject& bar = Place(scene, "WeaponBar", root, {0.5f, 0}, {640, 120}, {0, 24});
    Panel(bar, {0.05f, 0.08f, 0.15f, 0.6f});
    auto& row = bar.AddComponent<HorizontalLayoutGroup>();
    row.padding = {10, 10, 10, 10};
    row.spacing = 10;
    // The group sets the slots' sizes, so they are created without any. Of the 640 width, 20 goes
    // to padding and 30 to the gaps, leaving 590 for four slots.
    row.childControlWidth = true;
    row.childControlHeight = true;
    const char* ammo[] = {"7/1,234", "30/90", "", "2/6"};
    for (int i = 0; i < 4; ++i) {
        GameObject& slot = CreateUiObject(scene, "Slot" + std::to_string(i), &bar.transform());
        Panel(slot, {0.9f, 0.92f, 1, 1});
        Button& b = slot.AddComponent<Button>();
        // Hold reaches the buttons through this array, so each one has to be entered here to be
        // switched on and off.
        status.slots[static_cast<size_t>(i)] = &b;
        // The slot number is copied into the callback, and the status is held by a reference that
        // is tested first, so a click after the status is gone does nothing.
        b.onClick.AddListener([s = Ref<ShowcaseStatus>(status), i] {
            if (s) s->Hold(i);
        });
        // A slot without ammo text gets no bullet icon and reads "empty".
        if (ammo[i][0]) {
            GameObject& icon = CreateUiObject(scene, "Icon", &slot.transform());
            Rt(icon).SetAnchor({0.5f, 1}, {18, 48}, {0, -26});
            Panel(icon, white, icons.bullet).raycastTarget = false;
        }
        Label(scene, &slot.transform(), ammo[i][0] ? ammo[i] : "empty", 20, {0.1f, 0.1f, 0.15f, 1},
              TextAnchor::LowerCenter, true);
    }

    // Touch controls: movement stick bottom left, aim stick bottom right, auto-shoot above it.
    status.move = &Stick(scene, root, {0, 0}, icons);
    status.aim = &Stick(scene, root, {1, 0}, icons);
    // The button's middle is 165 + 75 = 240 from the right edge, the same as the 480 wide stick
    // zone's, and its foot at 500 clears the zone by 20.
    GameObject& shoot = Place(scene, "AutoShoot", root, {1, 0}, {150, 150}, {-165, 500});
    Panel(shoot, {1, 0.35f, 0.3f, 0.9f}, icons.disc);
    shoot.AddComponent<Button>().onPress.AddListener([s = Ref<ShowcaseStatus>(status)] {
        if (s) s->Fire();
    });
    Label(scene, &shoot.transform(), "FIRE", 30, white, TextAnchor::MiddleCenter, true);
    // Has to come after the loop that fills the slots: the held number is already 0, but only this
    // call makes the first button unpressable to match.
    status.Hold(0);
}

// Stands apart from the screen canvas: it has no icons and no status, and its values stay as set
// here. The caller chooses the rotation that makes it readable.
void BuildShowcaseWorldPanel(Scene& scene, Vector3 position, Quaternion rotation) {
    // 260 x 80 canvas units of a centimetre each.
    Canvas& canvas = CreateWorldCanvas(scene, "CratePanel", {260, 80}, 0.01f);
    canvas.transform().SetPosition(position);
    canvas.transform().SetRotation(rotation);
    Transform* root = &canvas.transform();
    Panel(canvas.gameObject(), {0.05f, 0.08f, 0.15f, 0.75f});
    GameObject& caption = Place(scene, "Caption", root, {0.5f, 1}, {250, 40}, {0, -2});
    Label(scene, &caption.transform(), "Supply crate", 30, {1, 1, 1, 1}, TextAnchor::MiddleCenter, true);
    // The bar takes 8 to 36 from the bottom and the caption 2 to 42 from the top, so 2 of the 80
    // units stay free between them.
    GameObject& back = Place(scene, "CrateTakeBack", root, {0.5f, 0}, {236, 28}, {0, 8});
    Panel(back, {0, 0, 0, 0.6f});
    GameObject& bar = CreateUiObject(scene, "CrateTake", &back.transform());
    Rt(bar).Stretch({3, 3}, {-3, -3});
    Image& fill = Panel(bar, {0.2f, 0.9f, 0.3f, 1});
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    // The inset leaves 230 units of width, of which 0.7 fills 161.
    fill.SetFillAmount(0.7f);
}

}  // namespace content
