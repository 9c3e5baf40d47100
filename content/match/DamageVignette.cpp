/*
 * Paints a white texture once in Awake, with the glow's shape held only in its alpha, and lets
 * Tint colour it. Each enable restarts the fade from full, and Update lowers the alpha from the
 * time passed since then.
 */
#include "content/match/DamageVignette.h"

#include <algorithm>
#include <cmath>

#include "content/ui/HudKit.h"
#include "platform/ui/Image.h"

namespace content {

void DamageVignette::Awake() {
    // Clear in the middle, deepening toward the edges and most of all in the corners.
    constexpr int kSide = 64;
    texture_.Resize(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float u = std::abs((x + 0.5f) / kSide * 2.0f - 1.0f), v = std::abs((y + 0.5f) / kSide * 2.0f - 1.0f);
            // Clear up to 0.55 of the way from the centre to an edge; at 0.775 edge is 0.5, and
            // the smoothing keeps it at half alpha.
            const float edge = std::clamp((std::max(u, v) - 0.55f) / 0.45f, 0.0f, 1.0f);
            const float a = edge * edge * (3.0f - 2.0f * edge);
            texture_.SetPixel(x, y, 255, 255, 255, static_cast<uint8_t>(255.0f * a));
        }
    texture_.Touch();
}

void DamageVignette::OnEnable() {
    shownAt_ = Time().time();
    if (!Glow) return;
    ui::ShowTexture(*Glow, texture_);
    Glow->color = Tint;
}

void DamageVignette::Update() {
    if (!Glow) return;
    // A FadeTime of zero or less gives no glow and avoids the division.
    const float left = FadeTime > 0.0f ? 1.0f - (Time().time() - shownAt_) / FadeTime : 0.0f;
    eng::Color c = Tint;
    c.a *= std::clamp(left, 0.0f, 1.0f);
    Glow->color = c;
}

}  // namespace content
