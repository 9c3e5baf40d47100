#pragma once
// The showcase's readout of its own controls, so whoever pokes at it sees them answer: both
// sticks' directions, the weapon slot held and how often FIRE was pressed. Clicking a slot
// holds it (the held slot cannot be pressed, the others can), as the match's weapon bar
// does. The line is set again only when it would read differently, so a still screen lays
// out nothing and allocates nothing.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Button;
class Joystick;
class Text;
}  // namespace eng

namespace content {

class ShowcaseStatus : public eng::Behaviour {
public:
    eng::Ref<eng::Joystick> move, aim;
    eng::Ref<eng::Text> line;
    std::array<eng::Ref<eng::Button>, 4> slots;

    // Holds slot `index` (0..3; anything else is ignored).
    void Hold(int index);
    void Fire() { ++shots_; }
    int held() const { return held_; }
    int shots() const { return shots_; }

    void Update() override;

private:
    int held_ = 0;
    int shots_ = 0;
};

}  // namespace content
