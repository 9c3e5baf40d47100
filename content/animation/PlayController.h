#pragma once
// The rating prompt's little model: while the bool "Play" is on, its "Body" hops and spins;
// when it goes off the body eases back to rest. States "Play" and "Rest" are entered on each
// change (and "Rest" at the start).
#include "platform/animation/AnimatorController.h"

namespace content {

class PlayController final : public eng::AnimatorController {
public:
    static constexpr float kHopHeight = 0.25f;
    static constexpr float kHopsPerSecond = 2.0f;
    static constexpr float kSpinDegreesPerSecond = 180.0f;
    // How fast the motion fades in and out, per second.
    static constexpr float kFadeRate = 4.0f;

    std::span<const eng::BoneSpec> Bones() const override;
    std::span<const eng::ParameterSpec> Parameters() const override;
    void Reset() override;
    void Evaluate(eng::AnimatorFrame& frame) override;

private:
    float clock_ = 0.0f;
    float weight_ = 0.0f;
    float spin_ = 0.0f;  // degrees, 0..360
    int state_ = -1;  // -1 not entered, 0 rest, 1 play
};

}  // namespace content
