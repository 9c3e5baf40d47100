#pragma once
// The root of a tree of UI objects, which it draws into one list each frame.
//
// A screen-space overlay canvas covers the screen: it places its own object at the screen's
// centre, scaled by its CanvasScaler (if any), so its rectangle is the screen in canvas units
// and world units inside it are screen pixels. Overlay canvases are drawn after every camera,
// lowest sortingOrder first (ties in the order they were enabled), and take the pointer
// highest first. A world-space canvas is a flat panel placed by its Transform; its
// rectangle is its RectTransform's sizeDelta; it is drawn by the cameras that see its
// object's layer and does not take pointer input.
//
// Disabling the canvas (SetEnabled(false)) hides the whole tree and stops its input; a
// screenshot without the interface does exactly that. A Canvas inside another canvas's tree
// is drawn on its own, with its own settings.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/DrawList2D.h"

namespace eng {

class CanvasScaler;
class Graphic;
class RectTransform;
struct Screen;

class Canvas final : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;

    // Screen pixels per canvas unit (1 for world-space canvases).
    float scaleFactor() const { return scaleFactor_; }
    // What it drew this frame.
    const DrawList2D& drawList() const { return list_; }
    // Graphics in drawing order, as found this frame.
    const std::vector<Graphic*>& graphics() const { return graphics_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Puts an overlay canvas over the screen (the UI and its rectangles call it).
    void Place(const Screen& screen);

private:
    friend class UiSystem;
    DrawList2D list_;
    std::vector<Graphic*> graphics_;
    float scaleFactor_ = 1.0f;
    uint64_t order_ = 0;
    // The last screen and scaler settings the scale was worked out for.
    struct ScaleKey {
        int width = -1, height = -1;
        int mode = -1;
        Vector2 reference{0.0f};
        float match = 0.0f, factor = 0.0f;
        bool operator==(const ScaleKey&) const = default;
    } scaleKey_;
    Ref<CanvasScaler> scaler_;
    Ref<RectTransform> rect_;
    bool looked_ = false;
};

}  // namespace eng
