// What a combatant notices: whom a bot aims at, whether drinks lie about, and the human's
// auto-aim target. Only distances and the main camera's view count; nothing is ray-cast, so
// walls hide nobody. A bot may only go for the followed combatant while the bot itself is on
// the player's screen, so nobody is shot at by someone they cannot see.
#include "combatants/Arena.h"
#include "combatants/Player.h"
#include "loot/Collectible.h"
#include "platform/core/Geometry.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"

namespace game {

namespace {

// A bot picks a first target nearer than this, and keeps one up to the keeping radius.
constexpr float kAcquireRadius = 20.0f;
constexpr float kKeepRadius = 30.0f;
// Drinks further than this are not worth knowing about; what is known lasts a second.
constexpr float kConsumableAwareness = 5000.0f;
constexpr float kAwarenessLife = 1.0f;

Player* CombatantOf(const Transform* t) { return t ? t->gameObject().GetComponent<Player>() : nullptr; }

}  // namespace

bool Player::IsTargetVisible2(const eng::Camera* cam, const GameObject& obj) const {
    if (!cam) return false;
    const eng::CharacterController* mover = obj.GetComponent<eng::CharacterController>();
    if (!mover) return false;
    eng::Plane planes[6];
    cam->CalculateFrustumPlanes(planes);
    return eng::TestPlanesAABB(planes, 6, mover->bounds());
}

void Player::SorroundCheck() {
    const Arena& arena = *TheArena;
    const std::vector<Ref<Player>>& roster = arena.Roster();
    const Player* followed = arena.Followed();
    const Vector3 at = transform().position();
    // Whether this bot is on the player's screen: asked at most once a check, and only when
    // the followed combatant is in question.
    int onScreen = -1;
    auto visible = [&] {
        if (onScreen < 0) onScreen = IsTargetVisible2(eng::Camera::main(scene()), gameObject()) ? 1 : 0;
        return onScreen == 1;
    };
    auto fairGame = [&](const Player& p) { return p.Team != Team && (&p != followed || visible()); };

    for (size_t i = 0; i < roster.size() && roster.size() >= 2; ++i) {
        Player* p = roster[i].Get();
        if (!p) continue;
        const float d = glm::distance(at, p->transform().position());
        const bool candidate = ShootTarget ? p != this && !p->IsDead && d < glm::distance(at, ShootTarget->position())
                                           : p != this && !p->IsDead && d < kAcquireRadius;
        if (candidate) {
            if (fairGame(*p)) {
                TargetAround = true;
                ShootTarget = p->transform();
            }
            continue;
        }
        // Everyone else is a chance to look at the current target again: a target that died,
        // went beyond the keeping radius or (as the followed one) lost sight of us is dropped.
        const Player* target = CombatantOf(ShootTarget.Get());
        if (target && glm::distance(at, ShootTarget->position()) <= kKeepRadius && !target->IsDead && fairGame(*target)) {
            TargetAround = true;
        } else {
            ShootTarget.Reset();
            TargetAround = false;
        }
    }

    const float now = Time().time();
    for (const Ref<Collectible>& c : arena.PickUpsInPlay()) {
        const Collectible* item = c.Get();
        if (!item || !item->NotAmmo || glm::distance(at, item->transform().position()) > kConsumableAwareness) continue;
        (item->IsShield ? ShieldAroundTimestamp : HealthAroundTimestamp) = now + kAwarenessLife;
    }
    PriorityMan();
}

void Player::PlayerSorroundCheck() {
    const float now = Time().time();
    if (!(CheckTimestamp_ < now)) return;
    CheckTimestamp_ = now + CheckRate;
    const std::vector<Ref<Player>>& roster = TheArena->Roster();
    const eng::Camera* cam = eng::Camera::main(scene());
    const Vector3 at = transform().position();
    for (size_t i = 0; i < roster.size() && roster.size() >= 2; ++i) {
        Player* p = roster[i].Get();
        if (!p) continue;
        auto enemyInView = [&](const Player& e) { return !e.IsDead && e.Team != Team && IsTargetVisible2(cam, e.gameObject()); };
        if (!TheAttacker) {
            if (p != this && enemyInView(*p)) TheAttacker = p->transform();
            continue;
        }
        if (p != this && glm::distance(at, p->transform().position()) < glm::distance(at, TheAttacker->position()) &&
            enemyInView(*p)) {
            TheAttacker = p->transform();
            continue;
        }
        // However far it is, the current target stays while it is on screen and alive.
        const Player* current = CombatantOf(TheAttacker.Get());
        if (!current || !IsTargetVisible2(cam, current->gameObject()) || current->IsDead || current->Team == Team)
            TheAttacker.Reset();
    }
}

}  // namespace game
