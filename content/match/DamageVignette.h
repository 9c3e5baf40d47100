#pragma once
// The damage flash: a red glow at the edges of the screen that fades out in a fraction of a
// second each time the flash is switched on, so a hit reads without hiding the fight (and a
// storm tick every two seconds pulses instead of strobing the whole screen).
#include "platform/core/Behaviours.h"
#include "platform/render/Texture.h"

namespace eng {
class Image;
}

namespace content {

class DamageVignette : public eng::Behaviour {
public:
    eng::Ref<eng::Image> Glow;
    eng::Color Tint{0.95f, 0.08f, 0.08f, 0.85f};
    // Seconds of game time from full glow to none.
    float FadeTime = 0.45f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    eng::Texture texture_;
    float shownAt_ = 0.0f;
};

}  // namespace content
