// How a bot gets about: a navigation agent of its own that it puts where it stands every
// frame and whose heading it turns to, a walk or a strafe toward its destination, and the shot
// once it is lined up with its target.
#include "combatants/Player.h"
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
// A walker that has not got this far from where it was for StuckTime seconds, while still
// further than kNearGoal from its destination, is stuck (bots milling about the storm's
// centre, or a crowd round a chest, are not).
constexpr float kProgress = 1.0f;
constexpr float kNearGoal = 4.0f;
// How long a stuck walker backs off sideways before it tries its path again.
constexpr float kUnstickTime = 1.0f;

}  // namespace

void Player::WakeAgent(Vector3 position) {
    if (TheAgent && !TheAgent->gameObject().activeSelf() && position.y < 3.0f) TheAgent->gameObject().SetActive(true);
}

Transform* Player::LiveDestination() {
    Transform* d = Destination.Get();
    if (!d) return nullptr;
    const GameObject& go = d->gameObject();
    bool live = go.activeInHierarchy();
    if (const Weapon* w = live ? go.GetComponent<Weapon>() : nullptr) live = !w->Engaged;
    if (!live) Destination.Reset();
    return Destination.Get();
}

void Player::AiMan() {
    const float now = Time().time();
    if (CheckTimestamp_ < now) {
        CheckTimestamp_ = now + CheckRate;
        SorroundCheck();
    }
    eng::NavMeshAgent* agent = TheAgent.Get();
    if (agent && AgentPoint) agent->transform().SetPosition(AgentPoint->position());

    const Transform* dest = LiveDestination();
    if (!dest) {
        AiMove = Vector3(0.0f);
        StuckMan(now, 0.0f);
        return;
    }
    const Vector3 goal = dest->position();
    if (agent && agent->isOnNavMesh()) agent->SetDestination(goal);
    const Vector3 from = agent ? agent->transform().position() : transform().position();
    const float d = glm::distance(from, goal);

    auto clamp = [this](float v) { return Clamp(v, -MoveValue, MoveValue); };
    if (Priority == kFight) {
        // Strafe about the target: the run guide's offset from the body, turned one way or the
        // other by which side of the target the bot stands on.
        const Vector3 guide = AgentRunGuide ? AgentRunGuide->position() - transform().position() : Vector3(0.0f);
        const Vector3 t = ShootTarget ? ShootTarget->position() : goal;
        const float z = transform().position().z;
        if (d <= StoppingDist - 2.0f)
            AiMove = {clamp(guide.x), clamp(z < t.z ? -guide.z : guide.z), 0.0f};
        else if (d > StoppingDist)
            AiMove = z >= t.z ? Vector3(clamp(-guide.x), clamp(-guide.z), 0.0f) : Vector3(clamp(guide.x), clamp(guide.z), 0.0f);
        // In between, the last strafe goes on.
    } else if (d <= kArrived) {
        AiMove = {0.0f, Priority == kStormCentre ? MoveValue : 0.0f, 0.0f};
    } else {
        AiMove = {0.0f, MoveValue, 0.0f};
    }
    StuckMan(now, d);
}

void Player::StuckMan(float now, float distance) {
    const Vector3 at = transform().position();
    if (now < unstickUntil_) {
        AiMove = unstickMove_;
        return;
    }
    const Vector2 moved{at.x - progressPos_.x, at.z - progressPos_.z};
    if (AiMove == Vector3(0.0f) || distance <= kNearGoal || glm::length(moved) > kProgress) {
        progressPos_ = at;
        progressTime_ = now;
        return;
    }
    if (now - progressTime_ < StuckTime) return;
    // Caught on a corner or a prop: step back and aside for a moment, then plan afresh.
    ++StuckEvents;
    const float side = Random().Range(0, 2) == 0 ? -MoveValue : MoveValue;
    unstickMove_ = {side, -0.5f * MoveValue, 0.0f};
    unstickUntil_ = now + kUnstickTime;
    AiMove = unstickMove_;
    if (TheAgent) TheAgent->ResetPath();
    progressPos_ = at;
    progressTime_ = now + kUnstickTime;
}

void Player::BotMove() {
    const float dt = Time().deltaTime();
    const float now = Time().time();
    eng::NavMeshAgent* agent = TheAgent.Get();
    const bool steering = agent && agent->gameObject().activeInHierarchy();
    const float heading = steering ? agent->transform().eulerAngles().y : transform().eulerAngles().y;
    if (steering)
        transform().SetRotation(Lerp(transform().rotation(), Euler(0.0f, heading, 0.0f), rotateSpeed * MoveValue * dt));
    else
        transform().Rotate({0.0f, rotateSpeed * MoveValue * dt, 0.0f});

    NewMove({AiMove.x, 0.0f, AiMove.y});

    const float delta = DeltaAngle(transform().eulerAngles().y, heading);
    const Weapon* w = ActiveSlot();
    if (Priority == kFight && w && delta > -kAimTolerance && delta < kAimTolerance && w->Bullets >= 1) {
        if (now > WaitShootTimestamp) Shoot();
    } else {
        WaitShootTimestamp = now + kAimSettle;
    }
}

}  // namespace game
