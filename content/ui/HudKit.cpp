/*
 * Builds interface widgets in layers. Node and Fill make a bare rectangle, Panel and Label put an
 * Image or a Text on one, and TextButton, Bar and Stick combine these and connect a control
 * component to the children. Each builder attaches its objects to the given parent at once and
 * returns a reference, so a caller can go on adjusting the result. ButtonLabel finds its text by
 * child name, so the name that TextButton gives must stay the same in both.
 */
#include "content/ui/HudKit.h"

#include "platform/core/Scene.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiObjects.h"

namespace content::ui {

using eng::RectTransform;

// Using the anchor as the pivot too makes `position` the gap between matching corners: with
// kTopRight and {-10, -10}, the node's top right corner sits 10 units in from the parent's.
GameObject& Node(GameObject& parent, std::string name, Vector2 anchor, Vector2 size, Vector2 position) {
    GameObject& go = eng::CreateUiObject(parent.scene(), std::move(name), &parent.transform());
    RectTransform& rt = *go.GetComponent<RectTransform>();
    rt.pivot = anchor;
    rt.SetAnchor(anchor, size, position);
    return go;
}

GameObject& Fill(GameObject& parent, std::string name, float inset) {
    GameObject& go = eng::CreateUiObject(parent.scene(), std::move(name), &parent.transform());
    // The lower left corner moves in by `inset` and the upper right corner back by the same
    // amount, so a 240 x 30 parent with an inset of 4 leaves 232 x 22.
    go.GetComponent<RectTransform>()->Stretch({inset, inset}, {-inset, -inset});
    return go;
}

eng::Image& Panel(GameObject& parent, std::string name, Vector2 anchor, Vector2 size, Vector2 position, Color color,
                  const Sprite& sprite) {
    GameObject& go = Node(parent, std::move(name), anchor, size, position);
    eng::Image& img = go.AddComponent<eng::Image>();
    img.color = color;
    img.sprite = sprite;
    return img;
}

eng::Text& Label(GameObject& parent, std::string name, std::string_view text, Vector2 anchor, Vector2 size,
                 Vector2 position, int fontSize, Color color, eng::TextAnchor align, bool bold) {
    GameObject& go = Node(parent, std::move(name), anchor, size, position);
    eng::Text& t = go.AddComponent<eng::Text>();
    t.fontSize = fontSize;
    t.color = color;
    t.alignment = align;
    t.bold = bold;
    // Text often lies over a button or a bar, so it must not take the pointer from the widget
    // beneath it.
    t.raycastTarget = false;
    t.SetText(text);
    return t;
}

eng::Button& TextButton(GameObject& parent, std::string name, std::string_view text, Vector2 anchor, Vector2 size,
                        Vector2 position, Color color, const Sprite& frame) {
    eng::Image& img = Panel(parent, std::move(name), anchor, size, position, color, frame);
    eng::Button& b = img.gameObject().AddComponent<eng::Button>();
    // The font is 42% of the button's height, cut to a whole number: a height of 60 gives 25.
    eng::Text& t = Label(img.gameObject(), "Label", text, kCentre, size, {0, 0}, static_cast<int>(size.y * 0.42f));
    // Stretching replaces the fixed rectangle, so the label follows the button if that is resized
    // later.
    t.gameObject().GetComponent<RectTransform>()->Stretch();
    return b;
}

eng::Text& ButtonLabel(eng::Button& button) {
    // Needs a button whose child "Label" still exists and holds a Text, because the lookup is
    // dereferenced directly.
    return *button.gameObject().transform().Find("Label")->gameObject().GetComponent<eng::Text>();
}

eng::Slider& Bar(GameObject& parent, std::string name, Vector2 anchor, Vector2 size, Vector2 position,
                 Color fillColor, const Sprite& frame) {
    eng::Image& back = Panel(parent, std::move(name), anchor, size, position, kPanel, frame);
    GameObject& area = Fill(back.gameObject(), "Fill Area", 4.0f);
    GameObject& fill = eng::CreateUiObject(back.scene(), "Fill", &area.transform());
    // Full height of the bar; the slider moves the right edge.
    fill.GetComponent<RectTransform>()->Stretch();
    eng::Image& fillImage = fill.AddComponent<eng::Image>();
    fillImage.color = fillColor;
    fillImage.raycastTarget = false;
    eng::Slider& s = back.gameObject().AddComponent<eng::Slider>();
    // The slider works on the fill inside the inset area, not on the back panel, so even a full
    // bar keeps its 4 unit border.
    s.fillRect = fill.GetComponent<RectTransform>();
    // A bar shows a value; it is not dragged.
    s.SetInteractable(false);
    eng::Text& t = Label(back.gameObject(), "Text", "", kCentre, size, {0, 0}, static_cast<int>(size.y * 0.62f));
    t.gameObject().GetComponent<RectTransform>()->Stretch();
    return s;
}

eng::Joystick& Stick(GameObject& parent, std::string name, Vector2 anchor, Vector2 zone, Vector2 position,
                     float baseSize, const Sprite& base, const Sprite& knob) {
    // The zone takes the finger without being seen.
    eng::Image& area = Panel(parent, std::move(name), anchor, zone, position, Color(1, 1, 1, 0));
    eng::Image& ring = Panel(area.gameObject(), "Base", kCentre, {baseSize, baseSize}, {0, 0}, Color(1, 1, 1, 0.55f), base);
    // Ring and knob ignore raycasts so that a touch on them still reaches the zone, the object
    // that carries the Joystick. The knob is the ring's child and therefore moves along with it.
    ring.raycastTarget = false;
    eng::Image& dot =
        Panel(ring.gameObject(), "Knob", kCentre, {baseSize * 0.45f, baseSize * 0.45f}, {0, 0}, Color(1, 1, 1, 0.9f), knob);
    dot.raycastTarget = false;
    eng::Joystick& j = area.gameObject().AddComponent<eng::Joystick>();
    j.background = ring.gameObject().GetComponent<RectTransform>();
    j.handle = dot.gameObject().GetComponent<RectTransform>();
    j.joystickType = eng::Joystick::Type::Floating;
    j.deadZone = 0.1f;
    return j;
}

void ShowTexture(eng::Image& image, const eng::Texture& texture) {
    // Compares addresses, not pixels: repainting the same texture needs no new sprite. The image
    // keeps only a pointer, so the texture must outlive its use there.
    if (image.sprite.texture == &texture) return;
    Sprite s;
    s.texture = &texture;
    s.width = texture.width();
    s.height = texture.height();
    image.sprite = s;
}

}  // namespace content::ui
