#pragma once
// The combatant: the human and every bot. It holds who it is (its name, which is its scene
// object's, its team, whether it is a zombie), registers with the match, and runs its parts
// in one fixed order each frame. Its parts are behaviours on the same object, each with its
// own state: the vitals, the weapon slots, the locomotion and the loot within reach, which
// everyone has; the human's control, which only the human has (it is what makes a combatant
// the human); and a bot's brain, whose presence makes the brain play it (every bot, and the
// human on autopilot, who is given one when the match is wired). It has no frame update of
// its own: the match manager calls ManualUpdate for each listed combatant, once the match has
// started.
#include <string>

#include "combatants/BotBrain.h"
#include "combatants/HumanControl.h"
#include "combatants/Locomotion.h"
#include "combatants/LootReach.h"
#include "combatants/Vitals.h"
#include "combatants/WeaponSlots.h"
#include "platform/core/Behaviours.h"
#include "presentation/CameraSubject.h"

namespace game {

class Arena;
class Models;
struct Elimination;

class Player : public Behaviour, public CameraSubject {
public:
    // Makes `go` a combatant: this record and the parts everyone has, in their one order.
    static Player& AddTo(GameObject& go);
    // The human's control: what makes this combatant the human.
    HumanControl& AddHumanControl();
    // A bot's brain: every bot has one, and the human on autopilot is given one.
    BotBrain& AddBrain();

    void Start() override;
    void ManualUpdate();

    const std::string& name() const { return gameObject().name; }
    int Team() const { return team_; }
    void SetTeam(int team) { team_ = team; }
    bool IsZombie() const { return zombie_; }
    // It plays as a zombie (a bot in the zombie mode): chosen before it starts.
    void MakeZombie() { zombie_ = true; }
    // The human (whoever has the human's control), as against a bot.
    bool IsHuman() const;
    bool IsBot() const { return !IsHuman(); }
    // How many it has eliminated this match, one more for each elimination credited to it.
    int KillCount() const { return kills_; }
    void CreditKill() { ++kills_; }

    // The match it plays in, as a combatant sees it: given to the human by whoever builds it,
    // found on the controller by a bot.
    Arena* arena() const;
    void SetArena(Arena& arena);
    // Every look of a combatant, one shown (picked when it starts).
    Models* models() const;
    void SetModels(Models& models);

    Vitals& vitals() const { return *vitals_; }
    WeaponSlots& slots() const { return *slots_; }
    Locomotion& locomotion() const { return *locomotion_; }
    LootReach& reach() const { return *reach_; }
    // Null for a bot.
    HumanControl* human() const;
    // Null for the human unless it is on autopilot.
    BotBrain* brain() const;

    // The camera's subject.
    Transform& SubjectTransform() override { return transform(); }
    bool HasLanded() const override { return locomotion_->Landed(); }
    bool OutsideNextZone() const override { return vitals_->OutsideNextCircle(); }

private:
    friend class Vitals;
    // Its own side of being eliminated (down, its loot dropped, the killer credited), then the
    // one elimination event for the match. Its vitals call it when its health runs out.
    void Eliminate();
    Routine Disable();
    template <class Part> Part& AddPart(Ref<Part>& slot);

    bool zombie_ = false;
    int team_ = 0;
    int kills_ = 0;
    Ref<Arena> arena_;
    Ref<Models> models_;
    Ref<Vitals> vitals_;
    Ref<WeaponSlots> slots_;
    Ref<Locomotion> locomotion_;
    Ref<LootReach> reach_;
    Ref<HumanControl> human_;
    Ref<BotBrain> brain_;
};

inline Player& CombatantPart::combatant() const { return *combatant_; }
inline bool Player::IsHuman() const { return static_cast<bool>(human_); }
inline HumanControl* Player::human() const { return human_.Get(); }
inline BotBrain* Player::brain() const { return brain_.Get(); }

}  // namespace game
