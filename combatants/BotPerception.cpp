// What a bot notices: whom it aims at and whether drinks lie about. Only distances and the
// main camera's view count; nothing is ray-cast, so walls hide nobody. A bot may only go for
// the followed combatant while the bot itself is on the player's screen, so nobody is shot at
// by someone they cannot see.
#include "combatants/Arena.h"
#include "combatants/BotBrain.h"
#include "combatants/OnScreen.h"
#include "combatants/Player.h"
#include "loot/Collectible.h"
#include "platform/core/VectorMath.h"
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

void BotBrain::LookAround() {
    const Player& self = combatant();
    const Arena& arena = *self.arena();
    const std::vector<Ref<Player>>& roster = arena.Roster();
    const Player* followed = arena.Followed();
    const Vector3 at = transform().position();
    // Whether this bot is on the player's screen: asked at most once a look, and only when
    // the followed combatant is in question.
    int onScreen = -1;
    auto visible = [&] {
        if (onScreen < 0) onScreen = OnScreen(eng::Camera::main(scene()), gameObject()) ? 1 : 0;
        return onScreen == 1;
    };
    auto fairGame = [&](const Player& p) { return p.Team() != self.Team() && (&p != followed || visible()); };

    for (size_t i = 0; i < roster.size() && roster.size() >= 2; ++i) {
        Player* p = roster[i].Get();
        if (!p) continue;
        const float d = Distance(at, p->transform().position());
        const bool out = p->vitals().IsOut();
        const bool candidate = target_ ? p != &self && !out && d < Distance(at, target_->position())
                                       : p != &self && !out && d < kAcquireRadius;
        if (candidate) {
            if (fairGame(*p)) {
                targetAround_ = true;
                target_ = p->transform();
            }
            continue;
        }
        // Everyone else is a chance to look at the current target again: a target that died,
        // went beyond the keeping radius or (as the followed one) lost sight of us is dropped.
        const Player* target = CombatantOf(target_.Get());
        if (target && Distance(at, target_->position()) <= kKeepRadius && !target->vitals().IsOut() &&
            fairGame(*target)) {
            targetAround_ = true;
        } else {
            target_.Reset();
            targetAround_ = false;
        }
    }

    const float now = Time().time();
    for (const Ref<Collectible>& c : arena.PickUpsInPlay()) {
        const Collectible* item = c.Get();
        if (!item || !item->NotAmmo || Distance(at, item->transform().position()) > kConsumableAwareness) continue;
        (item->IsShield ? shieldSeenUntil_ : healthSeenUntil_) = now + kAwarenessLife;
    }
    Decide();
}

}  // namespace game
