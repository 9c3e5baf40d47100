#pragma once
// The coin and points popups: a scale punch of the animator's own object, from nothing past
// full size and back, replayed from the start by the animator's Rebind. State "Show" is
// entered each time it starts.
#include "platform/animation/AnimatorController.h"

namespace content {

class PopupController final : public eng::AnimatorController {
public:
    static constexpr float kPeakTime = 0.15f;
    static constexpr float kSettleTime = 0.3f;
    static constexpr float kPeakScale = 1.25f;

    std::span<const eng::BoneSpec> Bones() const override;
    std::span<const eng::ParameterSpec> Parameters() const override { return {}; }
    void Reset() override;
    void Evaluate(eng::AnimatorFrame& frame) override;

    // Scale, as a share of the authored scale, `t` seconds after the start.
    static float ScaleAt(float t);

private:
    float clock_ = 0.0f;
    bool entered_ = false;
};

}  // namespace content
