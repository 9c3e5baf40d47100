#include "combatants/HumanControl.h"

#include <cmath>

#include "combatants/Arena.h"
#include "combatants/OnScreen.h"
#include "combatants/Player.h"
#include "platform/core/VectorMath.h"
#include "platform/input/Input.h"
#include "platform/physics/PlaneRaycast.h"
#include "platform/render/Camera.h"
#include "weapons/Weapon.h"

namespace game {

namespace {

// Past this on either axis the aim stick fires.
constexpr float kAimStickFires = 0.6f;
// How far the move stick's input reaches in the world (it only tells walking from standing).
constexpr float kStickReach = 6.0f;
// The auto-aim looks about this often (seconds).
constexpr float kAutoAimLookInterval = 1.0f;

// The ground direction of a stick: keeps the signs and leans toward the dominant axis,
// (x|x|, 0, y|y|) / |v|.
Vector3 Ground(Vector2 v) {
    const float len = Length(v);
    if (len == 0.0f) return Vector3(0.0f);
    return Vector3(v.x * std::fabs(v.x), 0.0f, v.y * std::fabs(v.y)) / len;
}

Player* CombatantOf(const Transform* t) { return t ? t->gameObject().GetComponent<Player>() : nullptr; }

}  // namespace

void HumanControl::ShowAimLine(bool on) { Show(aimLine_, on); }

void HumanControl::Drive(Arena& arena) {
    Locomotion& body = combatant().locomotion();
    if (arena.TouchDevice()) {
        TouchInput(arena);
        body.Animate();
        if (arena.Controls().autoShootHeld) combatant().slots().Shoot();
        body.StepSounds(moveStick_ != Vector3(0.0f));
    } else {
        DesktopMove(arena);
        DesktopFire();
        body.Animate();
        body.StepSounds(arena.Controls().moveKeys != Vector2(0.0f));
    }
}

bool HumanControl::AutoAimEngaged(bool triggerHeld) const {
    if (!autoAim_ || !autoAimTarget_ || combatant().slots().Slots().empty() || !triggerHeld) return false;
    const Player* target = CombatantOf(autoAimTarget_.Get());
    return !(target && target->vitals().IsOut());
}

void HumanControl::AutoAimTurn(float strength) {
    if (!autoAimLook_ || !autoAimTarget_) return;
    autoAimLook_->LookAt(autoAimTarget_->position());
    const float delta = DeltaAngle(transform().eulerAngles().y, autoAimLook_->eulerAngles().y);
    transform().Rotate({0.0f, Time().deltaTime() * strength * combatant().locomotion().TurnRate() * delta, 0.0f});
}

void HumanControl::TouchInput(Arena& arena) {
    Player& self = combatant();
    Locomotion& body = self.locomotion();
    WeaponSlots& slots = self.slots();
    CombatantListener& listener = arena.Listener();
    const ControlInputs controls = arena.Controls();
    const Vector2 L = controls.moveStick;
    const Vector2 R = controls.aimStick;
    moveStick_ = {L.x, L.y, 0.0f};
    const size_t n = arena.Roster().size();
    const bool walking = L != Vector2(0.0f);
    const bool aiming = R != Vector2(0.0f);
    const bool engaged = AutoAimEngaged(controls.autoShootHeld);
    const float now = Time().time();
    auto autoAimTurn = [&] {
        if (now > autoAimTurnAfter_) AutoAimTurn(2.0f);
    };
    auto fireTest = [&] {
        if (R.x > kAimStickFires || R.x < -kAimStickFires || R.y > kAimStickFires || R.y < -kAimStickFires) {
            slots.Shoot();
            listener.TouchFiring(self, true);
            listener.AimStickFiring(self, true);
        } else {
            listener.AimStickFiring(self, false);
            listener.TouchFiring(self, false);
        }
    };

    if (n >= 2 && walking && !aiming) {
        listener.AimStickFiring(self, false);
        const Vector3 w = Ground(L);
        moveStick_ = transform().TransformDirection(w) * kStickReach;
        if (w != Vector3(0.0f)) {
            if (engaged) {
                autoAimTurn();
                slots.Shoot();
                listener.TouchFiring(self, true);
            } else {
                listener.TouchFiring(self, false);
                body.TurnToward(w);
            }
        }
        body.Walk({L.x, 0.0f, L.y}, false);
        slots.ReleaseTrigger();
    } else if (n >= 2 && walking && aiming) {
        const Vector3 wr = Ground(R);
        if (wr != Vector3(0.0f)) body.TurnToward(wr);
        moveStick_ = transform().TransformDirection(Ground(L)) * kStickReach;
        body.Walk({L.x, 0.0f, L.y}, false);
        if (!slots.ActiveSlot()) return;
        fireTest();
    } else if (n >= 2 && aiming) {
        const Vector3 wr = Ground(R);
        if (wr != Vector3(0.0f)) body.TurnToward(wr);
        if (!slots.ActiveSlot()) return;
        fireTest();
    } else {
        listener.AimStickFiring(self, false);
        if (engaged && n >= 2) {
            autoAimTurn();
            slots.Shoot();
            listener.TouchFiring(self, true);
            return;
        }
        listener.TouchFiring(self, false);
        slots.ReleaseTrigger();
    }
}

void HumanControl::DesktopMove(Arena& arena) {
    if (AutoAimEngaged(Input().GetButton("Fire1"))) {
        AutoAimTurn(1.0f);
    } else if (mouseLook_) {
        if (eng::Camera* cam = eng::Camera::main(scene())) {
            const eng::Ray ray = cam->ScreenPointToRay(Vector3(Input().mousePosition(), 0.0f));
            // The cursor is read where it meets the height of a combatant's chest, not the
            // ground: under a slanted camera a point on the ground lies beyond the target the
            // cursor is on, and the shots went past low and crouched targets.
            constexpr float kChest = 1.2f;
            float enter = 0.0f;
            if (eng::RaycastPlane(ray.origin, ray.direction, kUp, transform().position().y + kChest, enter))
                mouseLook_->SetPosition(ray.origin + Normalize(ray.direction) * enter + Vector3(0, 1, 0));
        }
        Vector3 look = mouseLook_->position();
        look.y = transform().position().y;
        mouseLook_->SetPosition(look);
        transform().LookAt(look);
    }
    const Vector2 keys = arena.Controls().moveKeys;
    combatant().locomotion().Walk({keys.x, 0.0f, keys.y}, false);
}

void HumanControl::DesktopFire() {
    if (Input().GetButton("Fire1"))
        combatant().slots().Shoot();
    else
        combatant().slots().ReleaseTrigger();
}

void HumanControl::AutoAimFrame(Arena& arena) {
    if (autoAim_) FindAutoAimTarget();
    if (autoAim_ && autoAimTarget_ && autoAimLook_) {
        autoAimLook_->LookAt(autoAimTarget_->position());
        arena.Listener().AutoAimTurned(combatant(), autoAimLook_->eulerAngles().y);
    }
}

void HumanControl::FindAutoAimTarget() {
    const float now = Time().time();
    if (!(nextAutoAimLook_ < now)) return;
    nextAutoAimLook_ = now + kAutoAimLookInterval;
    const Player& self = combatant();
    const std::vector<Ref<Player>>& roster = self.arena()->Roster();
    const eng::Camera* cam = eng::Camera::main(scene());
    const Vector3 at = transform().position();
    for (size_t i = 0; i < roster.size() && roster.size() >= 2; ++i) {
        Player* p = roster[i].Get();
        if (!p) continue;
        auto enemyInView = [&](const Player& e) {
            return !e.vitals().IsOut() && e.Team() != self.Team() && OnScreen(cam, e.gameObject());
        };
        if (!autoAimTarget_) {
            if (p != &self && enemyInView(*p)) autoAimTarget_ = p->transform();
            continue;
        }
        if (p != &self && Distance(at, p->transform().position()) < Distance(at, autoAimTarget_->position()) &&
            enemyInView(*p)) {
            autoAimTarget_ = p->transform();
            continue;
        }
        // However far it is, the current target stays while it is on screen and alive.
        const Player* current = CombatantOf(autoAimTarget_.Get());
        if (!current || !OnScreen(cam, current->gameObject()) || current->vitals().IsOut() ||
            current->Team() == self.Team())
            autoAimTarget_.Reset();
    }
}

void HumanControl::ForgetAutoAimTarget(const Transform& who) {
    if (autoAimTarget_ == &who) autoAimTarget_.Reset();
}

void HumanControl::HoldAutoAimTurn(float seconds) { autoAimTurnAfter_ = Time().time() + seconds; }

}  // namespace game
