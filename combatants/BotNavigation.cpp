// How a bot gets about: a navigation agent of its own that it puts where it stands every
// frame and whose heading it turns to, a walk or a strafe toward its destination, and the shot
// once it is lined up with its target.
#include "combatants/BotBrain.h"
#include "combatants/Player.h"
#include "platform/core/VectorMath.h"
#include "platform/navigation/NavMeshAgent.h"
#include "weapons/Weapon.h"

namespace game {

namespace {

// Closer than this to its destination a bot has arrived.
constexpr float kArrived = 0.5f;
// A fighting bot fires once its body has kept within this many degrees of the agent's
// heading for the settle time.
constexpr float kAimTolerance = 2.0f;
constexpr float kAimSettle = 0.05f;
// A walker that has not got this far from where it was for kStuckSeconds, while still
// further than kNearGoal from its destination, is stuck (bots milling about the storm's
// centre, or a crowd round a chest, are not).
constexpr float kProgress = 1.0f;
constexpr float kNearGoal = 4.0f;
// How long a stuck walker backs off sideways before it tries its path again.
constexpr float kUnstickTime = 1.0f;

}  // namespace

void BotBrain::WakeAgent(Vector3 position) {
    if (agent_ && !agent_->gameObject().activeSelf() && position.y < 3.0f) agent_->gameObject().SetActive(true);
}

void BotBrain::HeadFor(Transform* destination) {
    destination_ = destination;
    destinationWeapon_ = destination ? destination->gameObject().GetComponent<Weapon>() : nullptr;
}

Transform* BotBrain::LiveDestination() {
    Transform* d = destination_.Get();
    if (!d) return nullptr;
    bool live = d->gameObject().activeInHierarchy();
    if (const Weapon* w = live ? destinationWeapon_.Get() : nullptr) live = !w->Engaged;
    if (!live) HeadFor(nullptr);
    return destination_.Get();
}

void BotBrain::Navigate() {
    const float now = Time().time();
    if (nextLookAround_ < now) {
        nextLookAround_ = now + lookAroundInterval_;
        LookAround();
    }
    eng::NavMeshAgent* agent = agent_.Get();
    if (agent && agentPoint_) agent->transform().SetPosition(agentPoint_->position());

    const Transform* dest = LiveDestination();
    if (!dest) {
        walk_ = Vector3(0.0f);
        WatchForStuck(now, 0.0f);
        return;
    }
    const Vector3 goal = dest->position();
    if (agent && agent->isOnNavMesh()) agent->SetDestination(goal);
    const Vector3 from = agent ? agent->transform().position() : transform().position();
    const float d = Distance(from, goal);

    auto clamp = [this](float v) { return Clamp(v, -pace_, pace_); };
    if (goal_ == BotGoal::Fight) {
        // Strafe about the target: the run guide's offset from the body, turned one way or the
        // other by which side of the target the bot stands on.
        const Vector3 guide = runGuide_ ? runGuide_->position() - transform().position() : Vector3(0.0f);
        const Vector3 t = target_ ? target_->position() : goal;
        const float z = transform().position().z;
        if (d <= fightingDistance_ - 2.0f)
            walk_ = {clamp(guide.x), clamp(z < t.z ? -guide.z : guide.z), 0.0f};
        else if (d > fightingDistance_)
            walk_ = z >= t.z ? Vector3(clamp(-guide.x), clamp(-guide.z), 0.0f) : Vector3(clamp(guide.x), clamp(guide.z), 0.0f);
        // In between, the last strafe goes on.
    } else if (d <= kArrived) {
        walk_ = {0.0f, goal_ == BotGoal::StormCentre ? pace_ : 0.0f, 0.0f};
    } else {
        walk_ = {0.0f, pace_, 0.0f};
    }
    WatchForStuck(now, d);
}

void BotBrain::WatchForStuck(float now, float distance) {
    const Vector3 at = transform().position();
    if (now < unstickUntil_) {
        walk_ = unstickWalk_;
        return;
    }
    const Vector2 moved{at.x - progressPosition_.x, at.z - progressPosition_.z};
    if (walk_ == Vector3(0.0f) || distance <= kNearGoal || Length(moved) > kProgress) {
        progressPosition_ = at;
        progressTime_ = now;
        return;
    }
    if (now - progressTime_ < kStuckSeconds) return;
    // Caught on a corner or a prop: step back and aside for a moment, then plan afresh.
    ++stuckEvents_;
    const float side = Random().Range(0, 2) == 0 ? -pace_ : pace_;
    unstickWalk_ = {side, -0.5f * pace_, 0.0f};
    unstickUntil_ = now + kUnstickTime;
    walk_ = unstickWalk_;
    if (agent_) agent_->ResetPath();
    progressPosition_ = at;
    progressTime_ = now + kUnstickTime;
}

void BotBrain::Steer() {
    const float dt = Time().deltaTime();
    const float now = Time().time();
    Locomotion& body = combatant().locomotion();
    eng::NavMeshAgent* agent = agent_.Get();
    const bool steering = agent && agent->gameObject().activeInHierarchy();
    const float heading = steering ? agent->transform().eulerAngles().y : transform().eulerAngles().y;
    const float turn = body.TurnRate() * pace_ * dt;
    if (steering)
        transform().SetRotation(Lerp(transform().rotation(), Euler(0.0f, heading, 0.0f), turn));
    else
        transform().Rotate({0.0f, turn, 0.0f});

    body.Walk({walk_.x, 0.0f, walk_.y}, true);

    const float delta = DeltaAngle(transform().eulerAngles().y, heading);
    WeaponSlots& slots = combatant().slots();
    const Weapon* w = slots.ActiveSlot();
    if (goal_ == BotGoal::Fight && w && delta > -kAimTolerance && delta < kAimTolerance && w->Bullets >= 1) {
        if (now > fireAfter_) slots.Shoot();
    } else {
        fireAfter_ = now + kAimSettle;
    }
}

}  // namespace game
