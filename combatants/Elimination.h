#pragma once
// An elimination as one event: the combatant raises it once, from its own elimination, after
// it has settled its own state (down, its loot dropped, the killer credited); the match and
// whoever else watches the match subscribe to it. Subscribers run in the order they
// subscribed: the match writes its own order down in match/EliminationSubscribers.cpp.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/ui/Sprite.h"

namespace game {

class Player;

enum class EliminationCause {
    // A shot or a blast credited to the weapon that made it (its icon tells the kind).
    Weapon,
    // A blast credited to its shooter under a name of its own (a barrel that was shot).
    Explosion,
    Storm,
    // Out of the world.
    Fall,
};

struct Elimination {
    Player* eliminated = nullptr;
    // Who is credited; none for the storm, a fall, or a hitter who has been eliminated since.
    Player* by = nullptr;
    // The credited ammunition type, or kStormAmmoType / kFallAmmoType.
    int ammoType = 0;
    eng::Sprite weaponIcon;
    // The name the kill feed shows as the killer: no value for the storm.
    std::optional<std::string> killerName;
    eng::Vector3 place{0.0f};
    EliminationCause cause = EliminationCause::Weapon;
    // The feed's "Suicide": the credit names the eliminated itself (its own blast, a fall). It
    // credits nobody with an elimination.
    bool selfInflicted = false;
};

// Who hears of eliminations, in subscription order. The event is handed over while the
// eliminated combatant's elimination runs: its pointers are good for the call only.
class EliminationSubscribers {
public:
    using Subscriber = std::function<void(const Elimination&)>;

    // Returns what Unsubscribe takes.
    int Subscribe(Subscriber subscriber) {
        subscribers_.emplace_back(++lastId_, std::move(subscriber));
        return lastId_;
    }
    void Unsubscribe(int id) {
        for (auto it = subscribers_.begin(); it != subscribers_.end(); ++it)
            if (it->first == id) {
                subscribers_.erase(it);
                return;
            }
    }
    void Raise(const Elimination& elimination) const {
        for (size_t i = 0; i < subscribers_.size(); ++i) subscribers_[i].second(elimination);
    }

private:
    std::vector<std::pair<int, Subscriber>> subscribers_;
    int lastId_ = 0;
};

}  // namespace game
