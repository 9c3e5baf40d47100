#pragma once
// One model on the gallery's stage, playing its part on a clock shared by the whole stage
// (the scene's time, so a given frame always shows the same thing):
//   a character walks, runs, falls over dead, stands up again, then waits for its turn to be
//   launched: it steps out to the front, is turned the way the shot flew (+X, to the right of
//   the stage) and hurled; after the last launch everyone is back in line and it starts over;
//   a zombie shambles on the spot, and a pod stands shut for a moment and then opens, again
//   and again.
// Put it on the model's root, next to its Animator.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace content {

class GalleryActor : public eng::Behaviour {
public:
    enum class Part { Character, Zombie, Pod };
    enum class Act { Walk, Run, Die, Wait, Launch };

    Part part = Part::Character;
    // This character's turn in the order of launches.
    int turn = 0;
    // Where it stands in line, and its heading there (degrees of yaw).
    eng::Vector3 place{0.0f};
    float placeYaw = 180.0f;

    static constexpr float kWalkUntil = 3.0f, kRunUntil = 6.0f, kDieUntil = 8.5f;
    static constexpr float kFirstLaunch = 9.0f, kLaunchEvery = 0.9f;
    // How far in front of the line a character is launched from.
    static constexpr float kPadAhead = 2.5f;
    static constexpr float kPodCycle = 4.0f, kPodShut = 1.0f;

    // The length of the characters' cycle for `characters` of them.
    static float Cycle(int characters) { return kFirstLaunch + kLaunchEvery * characters + 2.0f; }
    // What character `turn` does `t` seconds into its cycle.
    static Act ActAt(float t, int turn);
    static float LaunchStart(int turn) { return kFirstLaunch + kLaunchEvery * turn; }

    // The number of characters on the stage (the cycle's length follows it).
    int characters = 1;

    Act act() const { return act_; }
    void Start() override;
    void Update() override;

private:
    void Enter(Act a);
    void BackInLine();
    Act act_ = Act::Wait;
    bool entered_ = false;
    bool podOpen_ = false;
};

}  // namespace content
