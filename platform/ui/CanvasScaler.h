#pragma once
// How big a screen-space canvas's units are on the screen. Scaling with the screen size
// compares the screen with a reference resolution, on the width and on the height, and
// blends the two on a logarithmic scale (0 follows the width, 1 the height, 0.5 halfway), so
// the same layout reads the same on a wide phone and on a desktop window.
#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace eng {

class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 0.5f;
    // The scale in ConstantPixelSize mode.
    float scaleFactor = 1.0f;

    // Screen pixels per canvas unit for a screen of width x height pixels; never below a
    // small positive value, whatever the settings.
    float ScaleFor(int width, int height) const {
        float s = scaleFactor;
        if (uiScaleMode == ScaleMode::ScaleWithScreenSize && referenceResolution.x > 0 && referenceResolution.y > 0 &&
            width > 0 && height > 0) {
            const float lw = std::log2(width / referenceResolution.x);
            const float lh = std::log2(height / referenceResolution.y);
            const float m = matchWidthOrHeight < 0 ? 0 : (matchWidthOrHeight > 1 ? 1 : matchWidthOrHeight);
            s = std::exp2(lw + (lh - lw) * m);
        }
        return s > 1e-4f ? s : 1e-4f;
    }
};

}  // namespace eng
