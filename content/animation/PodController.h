#pragma once
// The drop pod's opening: its doors, hinged at their feet around the pod, fall outward with a
// little overshoot. The pod's animator is switched off until touchdown, so the opening plays
// from the moment the animator is switched on (state "Open" is entered then).
//
// Poses the bones "Door0".."Door<n-1>" (each turned so that its local +Z faces out of the pod)
// and "Cap", which lifts and tips off.
#include <vector>

#include "platform/animation/AnimatorController.h"

namespace content {

class PodController final : public eng::AnimatorController {
public:
    static constexpr float kOpenTime = 0.8f;
    static constexpr float kOpenDegrees = 105.0f;

    explicit PodController(int doors);

    std::span<const eng::BoneSpec> Bones() const override { return bones_; }
    std::span<const eng::ParameterSpec> Parameters() const override { return {}; }
    void Reset() override;
    void Evaluate(eng::AnimatorFrame& frame) override;

    // Door angle, degrees outward, after `t` seconds of opening.
    static float DoorAngle(float t);

private:
    std::vector<eng::BoneSpec> bones_;
    int doors_;
    float clock_ = 0.0f;
    bool entered_ = false;
};

}  // namespace content
