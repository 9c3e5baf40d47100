#pragma once
// The combatant: the human and every bot are this one record (IsNpc tells them apart). It has
// no frame update of its own: the match manager calls ManualUpdate for each listed combatant,
// once the match has started. Its name is its scene object's name.
#include <optional>
#include <string>
#include <vector>

#include "loot/LootTaker.h"
#include "platform/core/Behaviours.h"
#include "platform/physics/CharacterController.h"
#include "platform/ui/Sprite.h"
#include "presentation/CameraSubject.h"
#include "presentation/ModelWearer.h"
#include "weapons/Hittable.h"

namespace eng {
class Animator;
class AudioSource;
class Camera;
class CharacterController;
class NavMeshAgent;
class ParticleSystem;
}  // namespace eng

namespace game {

class Arena;
class GameManager;
class Models;
class Weapon;
class Collectible;
class IKControl;
struct Elimination;

class Player : public Behaviour, public LootTaker, public Hittable, public ModelWearer, public CameraSubject {
public:
    bool IsZombie = false;
    int Team = 0;
    float StoppingDist = 0.0f;
    bool IsNpc = false;
    // The match it plays in, as a combatant sees it: given to the human by whoever builds it,
    // found on the controller by a bot.
    Ref<Arena> TheArena;
    Ref<Models> TheModels;
    Ref<eng::Animator> Anim;
    float speed = 3.0f;
    float rotateSpeed = 3.0f;
    // Weapon slots (an empty slot is empty) and spare ammunition per ammo type.
    std::vector<Ref<Weapon>> TheWeapons;
    std::vector<Ref<Collectible>> TheAmmos;
    int ActiveWeapon = 0;
    float moveSpeed = 6.0f;
    int rotationSpeed = 8;
    Ref<Transform> WeaponHolder;
    Ref<GameObject> HitObj;
    std::vector<int> Ammo;
    Ref<eng::AudioSource> NoAmmoSound;
    float Health = 100.0f;
    float Shield = 0.0f;
    bool IsDead = false;
    Ref<GameObject> ConsumableHolder;
    Ref<eng::ParticleSystem> HealthRegenerate;
    Ref<eng::ParticleSystem> ShieldRegenerate;
    Ref<eng::NavMeshAgent> TheAgent;
    Ref<Transform> AgentPoint;
    Ref<Transform> AgentRunGuide;
    Ref<Transform> Destination;
    Vector3 AiMove{0.0f};
    float MoveValue = 1.0f;
    // What a bot is after (3 is not used).
    static constexpr int kArm = 0, kShield = 1, kHeal = 2, kFight = 4, kStormCentre = 5;
    int Priority = 0;
    int TotalWeapons = 0;
    int TotalHealthWeapons = 0;
    int TotalShieldWeapons = 0;
    float ShieldAroundTimestamp = 0.0f;
    float HealthAroundTimestamp = 0.0f;
    bool TargetAround = false;
    float CheckRate = 1.0f;
    Ref<Transform> ShootTarget;
    bool OutsideCirlce = false;
    float DistToCircle = 0.0f;
    bool OutsideInnerCirlce = false;
    float DistToInnerCircle = 0.0f;
    int Eliminated = 0;
    // Credit of the last hit, written by whoever hits before calling Damage.
    Ref<Player> KilledBy;
    int KilledByAmmoType = 0;
    // No value for the storm.
    std::optional<std::string> KillerName;
    eng::Sprite KillerWeaponImg;
    bool AutoAim = false;
    Ref<Transform> TheAttacker;
    Ref<Transform> AutoAimLook;
    bool Landed = false;
    Ref<GameObject> LandPod;
    float StormTimestamp = 0.0f;
    float WaitShootTimestamp = 0.0f;
    Quaternion FallDeathRot{1, 0, 0, 0};
    Ref<eng::ParticleSystem> Footsteps;
    Ref<GameObject> ThudParticles;
    Ref<Transform> MouseLook;
    Ref<GameObject> RayGuide;
    // The human played by the bots' own perception and decisions instead of sticks or keys,
    // so a whole match can be watched (or simulated) hands-off. Bots ignore it.
    bool Autopilot = false;
    // A bot that stands where it is put, as a target (the firing range's): it neither looks
    // about nor walks, like the tutorial's bots.
    bool StandStill = false;
    // Seconds without progress toward a destination after which a walking bot counts as stuck
    // and backs off sideways to get round whatever holds it.
    float StuckTime = 3.0f;
    // How often this combatant was found stuck this match (a figure for balancing).
    int StuckEvents = 0;

    void Start() override;

    void ManualUpdate();
    // Local motion of the body since the last call, into the controller's "X" and "V".
    void AnimMan();
    // Pick-up proximity: which chest, lying weapon or pick-up within 1.5 units is HitObj. The
    // human looks every frame, a bot once a second; out of reach, HitObj is let go at once.
    void CollisionMan();

    // Perception: the bot's target and what it knows of drinks lying about (every CheckRate
    // seconds, from AiMan), and the human's auto-aim target. Distances and the main camera's
    // view only; walls hide nobody.
    void SorroundCheck();
    void PlayerSorroundCheck();
    // Whether obj's character mover lies (at least partly) inside cam's view.
    bool IsTargetVisible2(const eng::Camera* cam, const GameObject& obj) const;
    // Decisions: Priority and Destination, right after each perception check.
    void PriorityMan();
    // Navigation: the perception check when due, the agent's destination, and AiMove.
    void AiMan();
    // Played by the bots' brain: bots, and the human on autopilot.
    bool BrainDriven() const { return IsNpc || Autopilot; }

    // Human control (touch and desktop) and the movement primitive bots use too.
    void AndroidInput();
    void Move();
    void NewMove(Vector3 MoveDir);

    // The active slot through the fire-rate gate; several calls in a frame fire at most once.
    void Shoot();
    // Desktop fire button (and, for bots, only the recoil return).
    void ShootMan();
    // Makes slot Which active; an empty slot changes nothing.
    void ChangeWeapon(int Which) override;
    // Drops the weapon of slot Which back on the ground as loot.
    void RemoveWeapon(int Which) override;
    // The weapon of the active slot, or null when it is empty.
    Weapon* ActiveSlot() const override;
    // The aiming rig of the shown model, or null.
    IKControl* Rig();

    // Every loss of shield or health. StormDamage: the storm tick or a fall (hits health only).
    void Damage(float HowMuch, bool StormDamage);
    void DrinkShield(float HowMuch) override;
    void DrinkHealth(float HowMuch) override;

    // The roles the lower layers know a combatant by (PlayerRoles.cpp): a bearer of weapons and
    // taker of loot, a target of shots and blasts, the wearer of a model, the camera's subject.
    Transform& BearerTransform() override { return transform(); }
    bool IsBot() const override { return IsNpc; }
    int* SpareAmmo(int ammoType) override;
    float CurrentShield() const override { return Shield; }
    float CurrentHealth() const override { return Health; }
    std::vector<Ref<Weapon>>& WeaponSlots() override { return TheWeapons; }
    int ActiveSlotIndex() const override { return ActiveWeapon; }
    void ForgetLootTarget() override { HitObj.Reset(); }
    void CarryBox(Collectible& box) override;
    bool OutOfFight() const override { return Health <= 0.0f; }
    bool ShieldUp() const override { return Shield > 0.0f; }
    void TakeHit(float damage, const KillCredit& credit, const Quaternion& fallRotation, bool spent) override;
    bool IsOut() const override { return IsDead; }
    const GripSource* HeldGrips() const override;
    GameObject* ThudDust() const override { return ThudParticles.Get(); }
    void UseAnimator(eng::Animator* animator) override;
    Transform& SubjectTransform() override { return transform(); }
    bool HasLanded() const override { return Landed; }
    bool OutsideNextZone() const override { return OutsideInnerCirlce; }

    const std::string& name() const { return gameObject().name; }
    eng::CharacterController* characterController() const { return characterController_.Get(); }
    Vector3 leftJoystickInput() const { return leftJoystickInput_; }
    Vector3 rightJoystickInput() const { return rightJoystickInput_; }
    float NpcReload() const { return NpcReload_; }

private:
    // Its own side of being eliminated (down, its loot dropped, the killer credited), then the
    // one elimination event for the match.
    void Eliminate();
    // The event of this combatant's elimination, from the credit of the last hit.
    Elimination MakeElimination();
    void TurnToward(Vector3 direction);
    void AutoAimTurn(float s);
    bool AutoAimEngaged(bool triggerHeld) const;
    // Near the end of ManualUpdate: the aiming rig on or off with the active slot, and the
    // reload of an empty magazine (timed by the HUD for the human, here for everyone else).
    void ReloadMan(float dt);
    Routine Disable();
    // Advances the take of HitObj, or lets HitObj go when it is no longer loot in play.
    void TakeLoot();
    // HitObj is out of reach: a take this combatant had begun on it starts again from 0.
    void LeaveLootTarget();
    // The bot's navigation agent stays off during the drop, until the bot is below 3 units.
    void WakeAgent(Vector3 position);
    // The bot branch of Move: turn to the agent's heading, walk AiMove, fire when lined up.
    void BotMove();
    // The destination as the brain may use it: absent once its object is out of play (a gun
    // someone else has taken, an opened chest, a drunk drink, a destroyed object).
    Transform* LiveDestination();
    // Counts a stuck walker (distance: how far its destination still is) and sends it
    // sideways for a moment.
    void StuckMan(float now, float distance);

    Ref<eng::CharacterController> characterController_;
    Ref<IKControl> rig_;
    Vector3 leftJoystickInput_{0.0f};
    Vector3 rightJoystickInput_{0.0f};
    float StormDamage_ = 0.0f;
    float NpcReload_ = 0.0f;
    float CooldownCheck_ = 0.0f;
    // Time of the next perception check (bots, and the human's auto-aim).
    float CheckTimestamp_ = 0.0f;
    Vector3 LastPos_{0.0f};
    // Stuck watch: where the walker was when it last made progress, and since when.
    Vector3 progressPos_{0.0f};
    float progressTime_ = 0.0f;
    float unstickUntil_ = 0.0f;
    Vector3 unstickMove_{0.0f};
};

}  // namespace game
