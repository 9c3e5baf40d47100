#pragma once
// A combatant's health and shield. Every loss goes through Damage, every gain through a drink;
// the storm's tick and a fall out of the world are losses too. It knows whether the combatant
// is out, whether it stands outside the storm or the next circle, and the credit of the last
// hit, which whoever hits leaves with CreditHit (or a shot with TakeHit) before the damage.
#include <optional>
#include <string>

#include "combatants/CombatantPart.h"
#include "platform/ui/Sprite.h"
#include "weapons/Hittable.h"

namespace eng {
class ParticleSystem;
}

namespace game {

class StormCircle;
struct Elimination;

class Vitals : public CombatantPart, public Hittable {
public:
    float Health() const { return health_; }
    float Shield() const { return shield_; }
    // Eliminated: down, its loot on the ground.
    bool IsOut() const { return out_; }

    // Every loss of shield or health. storm: the storm's tick or a fall, which hit health only
    // and credit nobody.
    void Damage(float amount, bool storm);
    void DrinkShield(float amount);
    void DrinkHealth(float amount);
    // For a staged scene or a test: the value as given, without a hit, a drink or a report.
    void SetHealth(float health) { health_ = health; }
    void SetShield(float shield) { shield_ = shield; }
    // Out, as if eliminated, without the elimination.
    void SetOut() { out_ = true; }
    // The puffs a drink of shield or of health plays.
    void SetDrinkEffects(eng::ParticleSystem& shield, eng::ParticleSystem& health);

    // The credit of the damage that follows: who hits (null: nobody), the ammunition type, the
    // name the kill feed shows as the killer (none for the storm) and the weapon's icon.
    void CreditHit(Player* by, int ammoType, std::optional<std::string> name, eng::Sprite icon = {});
    Player* LastHitBy() const;
    int LastHitAmmoType() const { return hitAmmoType_; }
    const std::optional<std::string>& LastHitName() const { return hitName_; }
    const eng::Sprite& LastHitIcon() const { return hitIcon_; }
    // Until this time a storm tick leaves the last shooter's credit on the combatant.
    float StormKeepsCreditUntil() const { return stormKeepsCreditUntil_; }
    // How the body is thrown if a launching weapon eliminates it.
    const Quaternion& FallRotation() const { return fallRotation_; }

    // The frame's measure of the storm and its harm, first thing in the combatant's frame: how
    // far outside each circle it stands, a fall out of the world, the values held to 100, and
    // the storm's tick every 2 seconds outside the moving circle once it has landed.
    void Endure(const StormCircle& storm);
    bool OutsideStorm() const { return outsideStorm_; }
    bool OutsideNextCircle() const { return outsideNextCircle_; }

    // A target of shots and blasts.
    bool OutOfFight() const override { return health_ <= 0.0f; }
    bool ShieldUp() const override { return shield_ > 0.0f; }
    void TakeHit(float damage, const KillCredit& credit, const Quaternion& fallRotation, bool spent) override;

private:
    friend class Player;
    // Down, with nothing left, as its elimination begins.
    void GoDown();
    // The event of this combatant's elimination, from the credit of the last hit.
    Elimination MakeElimination() const;

    float health_ = 100.0f;
    float shield_ = 0.0f;
    bool out_ = false;
    Ref<eng::ParticleSystem> shieldDrinkEffect_;
    Ref<eng::ParticleSystem> healthDrinkEffect_;

    Ref<Player> hitBy_;
    int hitAmmoType_ = 0;
    std::optional<std::string> hitName_;
    eng::Sprite hitIcon_;
    float stormKeepsCreditUntil_ = 0.0f;
    Quaternion fallRotation_{1, 0, 0, 0};

    float distanceToStorm_ = 0.0f;
    float distanceToNextCircle_ = 0.0f;
    bool outsideStorm_ = false;
    bool outsideNextCircle_ = false;
    float nextStormTick_ = 0.0f;
};

}  // namespace game
