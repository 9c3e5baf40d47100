#pragma once
// Shorthands for laying out the game's screens in code. Positions and sizes are in canvas
// units of the 1920 x 1080 reference screen; anchors pick the corner or edge a widget keeps
// its distance to, so the same layout fits a wide phone and a desktop window.
#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace eng {
class Button;
class Joystick;
class Slider;
}  // namespace eng

namespace content::ui {

using eng::Color;
using eng::GameObject;
using eng::Sprite;
using eng::Transform;
using eng::Vector2;

// Common anchors.
inline constexpr Vector2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kLeft{0, 0.5f}, kCentre{0.5f, 0.5f},
    kRight{1, 0.5f}, kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

// The game's palette for the interface.
inline constexpr Color kInk{1, 1, 1, 1};
inline constexpr Color kPanel{0.06f, 0.08f, 0.14f, 0.72f};
inline constexpr Color kAccent{1.0f, 0.78f, 0.18f, 1};
inline constexpr Color kDanger{0.92f, 0.22f, 0.28f, 1};
inline constexpr Color kShieldBlue{0.28f, 0.62f, 1.0f, 1};
inline constexpr Color kHealthGreen{0.36f, 0.86f, 0.36f, 1};

// An empty UI object: `anchor` is both its anchor and its pivot, `position` its offset.
GameObject& Node(GameObject& parent, std::string name, Vector2 anchor, Vector2 size, Vector2 position = {0, 0});
// A node that covers its parent, inset by `inset` on every side.
GameObject& Fill(GameObject& parent, std::string name, float inset = 0.0f);
// A coloured (or pictured) rectangle.
eng::Image& Panel(GameObject& parent, std::string name, Vector2 anchor, Vector2 size, Vector2 position, Color color,
                  const Sprite& sprite = {});
// A label; its rectangle is `size`, the text aligned inside it.
eng::Text& Label(GameObject& parent, std::string name, std::string_view text, Vector2 anchor, Vector2 size,
                 Vector2 position, int fontSize, Color color = kInk,
                 eng::TextAnchor align = eng::TextAnchor::MiddleCenter, bool bold = true);
// A button with a label over its picture; the label is the button's child "Label".
eng::Button& TextButton(GameObject& parent, std::string name, std::string_view text, Vector2 anchor, Vector2 size,
                        Vector2 position, Color color, const Sprite& frame = {});
// The label a TextButton was made with.
eng::Text& ButtonLabel(eng::Button& button);
// A bar from 0 to 1 with a fill in `fillColor` and a label child "Text" over it.
eng::Slider& Bar(GameObject& parent, std::string name, Vector2 anchor, Vector2 size, Vector2 position,
                 Color fillColor, const Sprite& frame = {});
// An on-screen stick: a touch zone of `zone` size, a base ring and a knob.
eng::Joystick& Stick(GameObject& parent, std::string name, Vector2 anchor, Vector2 zone, Vector2 position,
                     float baseSize, const Sprite& base, const Sprite& knob);
// Shows the whole of a texture the HUD painted itself (once it is the image's, nothing changes).
void ShowTexture(eng::Image& image, const eng::Texture& texture);

}  // namespace content::ui
