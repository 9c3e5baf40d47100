// Human control (two sticks on touch devices; keys and mouse on desktop) and the movement
// primitive that bots use too.
#include <cmath>

#include "combatants/Arena.h"
#include "combatants/Player.h"
#include "platform/input/Input.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PlaneRaycast.h"
#include "platform/render/Camera.h"
#include "weapons/Weapon.h"

namespace game {

namespace {

// The ground direction of a stick: keeps the signs and leans toward the dominant axis,
// (x|x|, 0, y|y|) / |v|.
Vector3 Ground(Vector2 v) {
    const float len = glm::length(v);
    // Keeps a centred stick from dividing by zero; callers take the zero vector as no direction. A
    // stick at (0.6, 0.8) has length 1 and gives (0.36, 0, 0.64).
    if (len == 0.0f) return Vector3(0.0f);
    return Vector3(v.x * std::fabs(v.x), 0.0f, v.y * std::fabs(v.y)) / len;
}

}  // namespace

void Player::TurnToward(Vector3 direction) {
    // The share of the remaining turn made in this frame: rotationSpeed 8 at 1/30 s gives about
    // 0.27. The clamp prevents an overshoot when a frame is longer than 1/8 s.
    const float t = Clamp01(Time().deltaTime() * static_cast<float>(rotationSpeed));
    transform().SetLocalRotation(Slerp(transform().localRotation(), LookRotation(direction), t));
}

bool Player::AutoAimEngaged(bool triggerHeld) const {
    if (!AutoAim || !TheAttacker || TheWeapons.empty() || !triggerHeld) return false;
    const Player* target = TheAttacker->gameObject().GetComponent<Player>();
    // A target without a Player counts as alive.
    return !(target && target->IsDead);
}

void Player::AutoAimTurn(float s) {
    if (!AutoAimLook || !TheAttacker) return;
    AutoAimLook->LookAt(TheAttacker->position());
    // The turn is proportional to the angle left, so it eases off as the target lines up: with s
    // 2, rotateSpeed 3 and a frame of 1/30 s, 90 degrees left turns the body by 18.
    const float delta = DeltaAngle(transform().eulerAngles().y, AutoAimLook->eulerAngles().y);
    transform().Rotate({0.0f, Time().deltaTime() * s * rotateSpeed * delta, 0.0f});
}

void Player::AndroidInput() {
    Arena& arena = *TheArena;
    CombatantListener& listener = arena.Listener();
    const ControlInputs controls = arena.Controls();
    const Vector2 L = controls.moveStick;
    const Vector2 R = controls.aimStick;
    leftJoystickInput_ = {L.x, L.y, 0.0f};
    rightJoystickInput_ = {R.x, R.y, 0.0f};
    const size_t n = arena.Roster().size();
    const bool walking = L != Vector2(0.0f);
    const bool aiming = R != Vector2(0.0f);
    const bool engaged = AutoAimEngaged(controls.autoShootHeld);
    const float now = Time().time();
    auto autoAimTurn = [&] {
        if (now > WaitShootTimestamp) AutoAimTurn(2.0f);
    };
    auto resetShoot = [&] {
        if (Weapon* w = ActiveSlot()) w->ResetShoot();
    };
    // Past 0.6 on either axis the aim stick fires.
    auto fireTest = [&] {
        if (R.x > 0.6f || R.x < -0.6f || R.y > 0.6f || R.y < -0.6f) {
            Shoot();
            listener.TouchFiring(*this, true);
            listener.AimStickFiring(*this, true);
        } else {
            listener.AimStickFiring(*this, false);
            listener.TouchFiring(*this, false);
        }
    };

    if (n >= 2 && walking && !aiming) {
        listener.AimStickFiring(*this, false);
        const Vector3 w = Ground(L);
        leftJoystickInput_ = transform().TransformDirection(w) * moveSpeed;
        if (w != Vector3(0.0f)) {
            if (engaged) {
                autoAimTurn();
                Shoot();
                listener.TouchFiring(*this, true);
            } else {
                listener.TouchFiring(*this, false);
                TurnToward(w);
            }
        }
        NewMove({L.x, 0.0f, L.y});
        resetShoot();
    } else if (n >= 2 && walking && aiming) {
        const Vector3 wr = Ground(R);
        if (wr != Vector3(0.0f)) TurnToward(wr);
        leftJoystickInput_ = transform().TransformDirection(Ground(L)) * moveSpeed;
        NewMove({L.x, 0.0f, L.y});
        if (!ActiveSlot()) return;
        fireTest();
    } else if (n >= 2 && aiming) {
        const Vector3 wr = Ground(R);
        if (wr != Vector3(0.0f)) TurnToward(wr);
        if (!ActiveSlot()) return;
        fireTest();
    } else {
        listener.AimStickFiring(*this, false);
        if (engaged && n >= 2) {
            autoAimTurn();
            Shoot();
            listener.TouchFiring(*this, true);
            return;
        }
        listener.TouchFiring(*this, false);
        resetShoot();
    }
}

void Player::Move() {
    if (BrainDriven()) {
        BotMove();
        return;
    }
    if (AutoAimEngaged(Input().GetButton("Fire1"))) {
        AutoAimTurn(1.0f);
    } else if (MouseLook) {
        if (eng::Camera* cam = eng::Camera::main(scene())) {
            const eng::Ray ray = cam->ScreenPointToRay(Vector3(Input().mousePosition(), 0.0f));
            // The cursor is read where it meets the height of a combatant's chest, not the
            // ground: under a slanted camera a point on the ground lies beyond the target the
            // cursor is on, and the shots went past low and crouched targets.
            constexpr float kChest = 1.2f;
            float enter = 0.0f;
            if (eng::RaycastPlane(ray.origin, ray.direction, kUp, transform().position().y + kChest, enter))
                MouseLook->SetPosition(ray.origin + glm::normalize(ray.direction) * enter + Vector3(0, 1, 0));
        }
        Vector3 look = MouseLook->position();
        look.y = transform().position().y;
        MouseLook->SetPosition(look);
        transform().LookAt(look);
    }
    const Vector2 keys = TheArena->Controls().moveKeys;
    NewMove({keys.x, 0.0f, keys.y});
}

void Player::NewMove(Vector3 MoveDir) {
    eng::CharacterController* mover = characterController_.Get();
    if (!mover) return;
    // The speed factor counts only on the ground: with speed 5, a full stick gives 5 units a
    // second there and 1 in the air.
    if (mover->isGrounded()) {
        // A brain's direction is in the body's own frame, a human's already in world axes, so only
        // the first is rotated.
        if (BrainDriven()) MoveDir = transform().TransformDirection(MoveDir);
        MoveDir *= speed;
    }
    // MoveDir's own height is dropped for a constant pull of 30 units a second, 1 unit in a frame
    // of 1/30 s.
    const Vector3 velocity{MoveDir.x, -30.0f, MoveDir.z};
    mover->Move(velocity * Time().deltaTime());
}

}  // namespace game
