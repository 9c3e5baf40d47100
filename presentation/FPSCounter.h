#pragma once
// The developer's frame-rate label: "30 FPS", counted over half-seconds of real time. It shows
// only in developer mode; switched off, it stays off until the scene is loaded again.
#include "platform/core/Behaviours.h"

namespace eng {
class Text;
}

namespace game {

class FPSCounter : public Behaviour {
public:
    static constexpr float kPeriod = 0.5f;  // seconds of real time per measurement

    void Awake() override;
    void Update() override;

    int rate() const { return rate_; }

private:
    int frames_ = 0;
    float periodEnd_ = 0.0f;
    int rate_ = 0;
    Ref<eng::Text> label_;
};

}  // namespace game
