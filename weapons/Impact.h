#pragma once
// On every pooled surface and blood impact: its reuse time, and on blood impacts the floating
// damage number, shown at the hit facing the camera, blue while the victim keeps some shield
// and yellow once it is gone. A blood impact that shows a number switches itself off a second
// later; the others stay on until the pool hands them out again.
#include "platform/core/Behaviours.h"

namespace eng {
class Text;
}

namespace game {

class ImpactText;

class Impact : public Behaviour {
public:
    static constexpr Color kShieldColor{0.0f, 0.0f, 1.0f, 1.0f};
    static constexpr Color kHealthColor{1.0f, 0.9215686f, 0.0156863f, 1.0f};

    float Timestamp = 0.0f;
    Ref<eng::Text> DamageText;
    Ref<Transform> TextHolder;
    Ref<ImpactText> TheImpactText;

    // Switches the impact on and reserves it for that many seconds.
    void ShowFor(float seconds);
    // Shows HowMuch, rounded half to even, facing the camera tagged "MainCamera" (if any).
    // The hide routine can only start while the impact is on: shown while it is off, the
    // number stays until the impact is reused. Without a DamageText it changes nothing.
    void DamageShow(float HowMuch, bool IsShield);

private:
    Routine DisableDamage();
    Ref<GameObject> camera_;
};

}  // namespace game
