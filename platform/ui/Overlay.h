#pragma once
// The immediate-mode overlay: behaviours draw into it from OnGUI, every frame afresh, and it
// is drawn over everything else (the frame-rate readout, the house ads' buttons). GUI
// coordinates: pixels with the origin at the top left of the screen, y down.
// Calls are valid only inside OnGUI; the list is rebuilt each frame without allocating once
// it has grown to the frame's size.
#include <string_view>

#include "platform/core/MathTypes.h"
#include "platform/render/DrawList2D.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextLayout.h"

namespace eng {

class Font;
class UiSystem;

class Overlay {
public:
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }

    // Text in the rectangle, wrapped at its width and cut at its edges. A font size of 0 or
    // less draws nothing.
    void Label(Rect rect, std::string_view text, int fontSize, Color color,
               TextAnchor alignment = TextAnchor::UpperLeft);
    // A filled rectangle.
    void Box(Rect rect, Color color);
    // A box with a centred label; true in the frame a pointer that went down inside it is
    // released inside it. The overlay does not hide the pointer from the canvases beneath:
    // draw its buttons where no widget is, or switch those canvases off meanwhile.
    bool Button(Rect rect, std::string_view text, int fontSize, Color fill, Color textColor);

    const DrawList2D& drawList() const { return list_; }

    // UI side: start a frame for a screen of that size; then the clicks of the frame (press
    // and release positions, screen pixels, origin bottom left).
    explicit Overlay(UiSystem& ui) : ui_(ui) {}
    void Begin(int width, int height);
    void ClearReleases() { releaseCount_ = 0; }
    void AddRelease(Vector2 pressPosition, Vector2 releasePosition);

private:
    Vector4 ScreenClip(const Rect& gui) const;
    Vector2 ToScreen(Vector2 gui) const { return {gui.x, static_cast<float>(height_) - gui.y}; }
    UiSystem& ui_;
    DrawList2D list_;
    TextLayout layout_;
    int width_ = 0;
    int height_ = 0;
    struct Release {
        Vector2 press, release;
    };
    Release releases_[16];
    int releaseCount_ = 0;
};

}  // namespace eng
