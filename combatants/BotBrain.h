#pragma once
// A bot's brain: what it notices (perception), what it is after and where it goes for it
// (decisions), and how it gets there (navigation: its own agent, the walk or strafe, the watch
// for being stuck, the shot once lined up). Every bot has one, and the human on autopilot is
// given one when the match is wired; while it has one, the brain plays the combatant.
#include "combatants/CombatantPart.h"

namespace eng {
class NavMeshAgent;
}

namespace game {

class Arena;
class StormCircle;
class Weapon;

// What a bot is after.
enum class BotGoal { Arm, Shield, Heal, Fight, StormCentre };

class BotBrain : public CombatantPart {
public:
    // Seconds without progress toward a destination after which a walker counts as stuck and
    // backs off sideways to get round whatever holds it.
    static constexpr float kStuckSeconds = 3.0f;

    // Wiring: its navigation agent (an object of its own), the point on the body the agent is
    // put on every frame, and the guide ahead of the body it strafes by.
    void UseAgent(eng::NavMeshAgent& agent, Transform& agentPoint, Transform& runGuide);
    eng::NavMeshAgent* Agent() const;
    // How often it looks about and decides (seconds).
    void SetLookAroundInterval(float seconds) { lookAroundInterval_ = seconds; }
    // It stands where it is put, as a target (the firing range's): it neither looks about nor
    // walks, like the tutorial's bots.
    void StandStill() { standStill_ = true; }
    // Its pace, as a share of a full walk (a zombie shambles).
    float Pace() const { return pace_; }
    void SetPace(float pace) { pace_ = pace; }

    // The frame's play, in the combatant's frame where the human's control would be: the
    // agent woken once low enough, then the look about when due, the walk, the turn, the
    // shot, the walk animation, the storm phase's fighting distance and turn rate.
    void Drive(Arena& arena, Vector3 position);

    // Perception: the target and what it knows of drinks lying about, then its decision.
    void LookAround();
    // Decisions: its goal and destination.
    void Decide();
    // Navigation: the look about when due, the agent's destination, and the walk input.
    void Navigate();

    BotGoal Goal() const { return goal_; }
    Transform* Target() const { return target_.Get(); }
    bool TargetAround() const { return targetAround_; }
    Transform* Destination() const { return destination_.Get(); }
    // The walk input: strafe (x) and forward (y), each within its pace.
    Vector3 WalkInput() const { return walk_; }
    // How many non-drink weapons it holds, as of its last decision.
    int ArmedSlots() const { return armedSlots_; }
    // How often it was found stuck this match (a figure for balancing).
    int StuckEvents() const { return stuckEvents_; }

    // For a test or a staged scene: it has `target` in its sights, or goes for `goal` at
    // `destination`, until its next look about or decision; and it fights from this far.
    void Engage(Transform& target);
    void Pursue(BotGoal goal, Transform* destination);
    void SetFightingDistance(float distance) { fightingDistance_ = distance; }

private:
    // The agent stays off during the drop, until the body is below 3 units.
    void WakeAgent(Vector3 position);
    // Turn to the agent's heading, walk the walk input, fire when lined up with its target.
    void Steer();
    // The destination as the brain may use it: absent once its object is out of play (a gun
    // someone else has taken, an opened chest, a drunk drink, a destroyed object).
    Transform* LiveDestination();
    // Goes for `destination` from now on (its weapon, if it is one, looked up once here and
    // not every frame: the combatants it chases carry many parts to look through).
    void HeadFor(Transform* destination);
    // Counts a stuck walker (distance: how far its destination still is) and sends it
    // sideways for a moment.
    void WatchForStuck(float now, float distance);
    // The storm phase's fighting distance and turn rate.
    void FollowStormPhase(const StormCircle& storm);

    Ref<eng::NavMeshAgent> agent_;
    Ref<Transform> agentPoint_;
    Ref<Transform> runGuide_;
    float lookAroundInterval_ = 1.0f;
    float nextLookAround_ = 0.0f;
    bool standStill_ = false;
    float pace_ = 1.0f;
    float fightingDistance_ = 0.0f;

    BotGoal goal_ = BotGoal::Arm;
    Ref<Transform> destination_;
    Ref<Weapon> destinationWeapon_;
    Vector3 walk_{0.0f};
    int armedSlots_ = 0;
    Ref<Transform> target_;
    bool targetAround_ = false;
    float shieldSeenUntil_ = 0.0f;
    float healthSeenUntil_ = 0.0f;
    // Lined up with its target since this time, less the settle time.
    float fireAfter_ = 0.0f;

    // Stuck watch: where the walker was when it last made progress, and since when.
    int stuckEvents_ = 0;
    Vector3 progressPosition_{0.0f};
    float progressTime_ = 0.0f;
    float unstickUntil_ = 0.0f;
    Vector3 unstickWalk_{0.0f};
};

}  // namespace game
