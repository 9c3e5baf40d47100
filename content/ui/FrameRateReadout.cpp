/*
 * Builds one empty label at the canvas's top edge, adds both counter components to its object and
 * returns that object, so the caller can switch them together.
 */
#include "content/ui/FrameRateReadout.h"

#include "content/ui/HudKit.h"
#include "presentation/FPSCounter.h"
#include "presentation/FpsDisplay.h"

namespace content {

eng::GameObject& AddFrameRateReadouts(eng::GameObject& canvasRoot) {
    using namespace ui;
    eng::Text& label = Label(canvasRoot, "FrameRate", "", kTop, {240, 24}, {0, -2}, 20, kAccent);
    label.raycastTarget = false;
    eng::GameObject& go = label.gameObject();
    go.AddComponent<game::FPSCounter>();
    go.AddComponent<game::FpsDisplay>();
    return go;
}

}  // namespace content
