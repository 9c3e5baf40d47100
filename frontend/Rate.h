#pragma once
// The rating prompt of a match: five seconds after the player's team has won it asks the
// player to rate the game in the store, once a match, until the player has said yes once
// ("Rate" in the save store). Yes opens the store page, whose address the prompt's button
// carries; no only closes it, and the next won match asks again.
#include <string>

#include "platform/core/Behaviours.h"

namespace eng {
class Animator;
}

namespace game {

class Rate : public Behaviour {
public:
    // The prompt with its yes and no buttons.
    Ref<GameObject> RateObj;
    // Shown with the prompt; only CloseRate hides it again.
    Ref<GameObject> RealTimeObj;
    // The prompt's animated model, driven by its "Play" bool; may be absent.
    Ref<eng::Animator> Animated;

    void Start() override;

    void OpenRate();
    void CloseRate();
    void RateYes(const std::string& TheUrl);
    void RateNo();
    void PlayAnim();
    void StopAnim();

    bool considered() const { return passed; }

private:
    // The prompt has had its chance in this match.
    bool passed = false;
};

}  // namespace game
