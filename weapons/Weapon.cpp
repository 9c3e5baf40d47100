#include "weapons/Weapon.h"

#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "weapons/AmmoTypes.h"
#include "weapons/Bullet.h"
#include "weapons/BulletPool.h"
#include "weapons/WeaponBearer.h"
#include "weapons/WeaponRegistry.h"

namespace game {

void Weapon::Start() {
    if (GameObject* controller = scene().FindWithTag("GameController"))
        Registry = dynamic_cast<Behaviour*>(controller->GetComponent<WeaponRegistry>());
    if (WeaponRegistry* registry = match()) registry->AddWeaponCollection(*this);
    Show(TheCanvas, false);
}

WeaponRegistry* Weapon::match() const { return dynamic_cast<WeaponRegistry*>(Registry.Get()); }

WeaponBearer* Weapon::holder() const { return gameObject().GetComponentInParent<WeaponBearer>(true); }

void Weapon::Taking(Transform& Target) {
    WeaponBearer* taker = Target.gameObject().GetComponentInParent<WeaponBearer>(true);
    Taker = taker ? &taker->BearerTransform() : nullptr;
    WeaponRegistry* registry = match();
    if (taker && registry && registry->IsFollowed(taker->BearerTransform().gameObject()) && Showing(NotTaken))
        Show(TheCanvas, true);
    // A ring shown while the weapon cools down hides again like any other: without its
    // routine a player who stepped onto a just-dropped gun and off again left it up for good.
    if (!(Time().time() > CooldownTimestamp)) {
        StartCoroutine(DisableTake());
        return;
    }
    LoadTakeTime += Time().deltaTime();
    if (LoadTakeImg) LoadTakeImg->SetFillAmount(LoadTakeTime);
    if (LoadTakeTime >= 1.0f) Engage(Target);
    StartCoroutine(DisableTake());
}

Routine Weapon::DisableTake() {
    co_await Seconds{2.0f};
    if (Taker)
        if (WeaponBearer* p = Taker->gameObject().GetComponent<WeaponBearer>(); p && !p->IsBot()) Show(TheCanvas, false);
}

void Weapon::Engage(Transform& Target) {
    WeaponBearer* owner = Target.gameObject().GetComponentInParent<WeaponBearer>(true);
    Engaged = true;
    Taker.Reset();
    if (!owner) return;
    if (int* spare = Consumable ? owner->SpareAmmo(AmmoType) : nullptr) {
        *spare += MaxConsumable;
        MaxConsumable = 0;
    }
    Show(Taken, true);
    Show(NotTaken, false);
    // The take ring belongs to the lying weapon: once in a hand there is nothing to take.
    Show(TheCanvas, false);
    if (LoadTakeImg) LoadTakeImg->SetFillAmount(0.0f);
    owner->ForgetLootTarget();
    // A weapon taken in the air still has its body; held weapons are moved by their holder.
    DropBody();
    transform().SetParent(&Target, false);
    transform().SetPositionAndRotation(Target.position(), Target.rotation());
    LoadTakeTime = 0.0f;
    PrevTarget = Target;

    std::vector<Ref<Weapon>>& slots = owner->Slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i]) continue;
        slots[i] = this;
        if (WeaponRegistry* registry = match()) registry->RefreshWeaponIcons();
        owner->ChangeWeapon(owner->ActiveSlotIndex());
        if (owner->IsBot()) owner->ChangeWeapon(static_cast<int>(i));
        return;
    }
    // Every slot is full: this one takes the place of the active one, which drops.
    const int active = owner->ActiveSlotIndex();
    if (active < 0 || static_cast<size_t>(active) >= slots.size()) return;
    if (Weapon* old = slots[active].Get()) {
        old->gameObject().SetActive(true);
        old->Disengage();
    }
    slots[active] = this;
    if (WeaponRegistry* registry = match()) registry->RefreshWeaponIcons();
    owner->ChangeWeapon(active);
    if (owner->IsBot())
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i]) {
                owner->ChangeWeapon(static_cast<int>(i));
                break;
            }
}

void Weapon::Disengage() {
    if (Taker)
        if (WeaponBearer* p = Taker->gameObject().GetComponent<WeaponBearer>(); p && !p->IsBot()) Show(TheCanvas, false);
    Taker.Reset();
    CooldownTimestamp = Time().time() + 3.0f;
    Show(Taken, false);
    Show(NotTaken, true);
    const Vector3 below = PrevTarget ? PrevTarget->position() : transform().position();
    transform().SetParent(nullptr, true);
    transform().SetPositionAndRotation({below.x, 0.0f, below.z}, Quaternion{1, 0, 0, 0});
    LoadTakeTime = 0.0f;
    if (LoadTakeImg) LoadTakeImg->SetFillAmount(0.0f);
    Engaged = false;
}

void Weapon::DropBody() {
    landed_ = true;
    // The body and its collider only serve the fall from the sky: a weapon on the ground is
    // found by distance, and one in a hand must not push its holder around.
    if (eng::Rigidbody* body = GetComponent<eng::Rigidbody>()) scene().Destroy(*body);
    if (eng::Collider* shape = GetComponent<eng::Collider>()) scene().Destroy(*shape);
}

void Weapon::OnCollisionEnter(const eng::Collision&) {
    // Only the first contact of a fall counts; a weapon taken in mid-air has landed in a hand
    // (its body is on its way out but may still report a contact this step).
    if (Engaged || landed_ || !GetComponent<eng::Rigidbody>()) return;
    DropBody();
    const Vector3 p = transform().position();
    if (p.y > 1.0f)
        Delete();
    else
        transform().SetPosition({p.x, 0.0f, p.z});
}

void Weapon::Delete() {
    if (WeaponRegistry* registry = match()) registry->RemoveFromWeaponCollection(*this);
    scene().Destroy(gameObject());
}

void Weapon::UsedUp(WeaponBearer& p) {
    p.RemoveWeapon(p.ActiveSlotIndex());
    Delete();
}

void Weapon::Shoot() {
    WeaponBearer* p = holder();
    if (!p) return;

    if (Consumable) {
        const float value = IsShield ? p->CurrentShield() : p->CurrentHealth();
        const int* counter = p->SpareAmmo(AmmoType);
        const int spare = counter ? *counter : 0;
        if (value < 100.0f) {
            if (IsShield)
                p->DrinkShield(Damage);
            else
                p->DrinkHealth(Damage);
            --Bullets;
            if (Bullets == 0 && spare == 0) UsedUp(*p);
        } else if (p->IsBot()) {
            // A bot has no use for a drink it cannot drink: it gets rid of it.
            if (Bullets == 0 && spare == 0)
                UsedUp(*p);
            else
                p->RemoveWeapon(p->ActiveSlotIndex());
        }
        return;
    }

    if (ActualGun && RecoilPos) ActualGun->SetPositionAndRotation(RecoilPos->position(), RecoilPos->rotation());
    for (size_t i = 0; i < Muzzle.size(); ++i) {
        if (!holder()) return;  // dropped during the shot
        Launch(*p, i);
    }
    WeaponRegistry* registry = match();
    if (registry && registry->IsFollowed(p->BearerTransform().gameObject()))
        registry->ShakeFollowCamera(ShakeAmount, ShakeDuration);
}

void Weapon::Launch(WeaponBearer& p, size_t i) {
    Transform* muzzle = Muzzle[i].Get();
    GameObject& shooter = p.BearerTransform().gameObject();
    BulletPool* pool = Registry ? Registry->GetComponent<BulletPool>() : nullptr;
    // With the pool spent, this muzzle launches nothing; the shot still uses its round, shows
    // its flash and makes its sound, so firing feels the same.
    if (GameObject* shot = pool && muzzle ? pool->GetBullet() : nullptr) {
        shot->SetActive(true);
        eng::Rigidbody* body = shot->GetComponent<eng::Rigidbody>();
        if (body) body->SetKinematic(true);
        shot->transform().SetPositionAndRotation(muzzle->position(), muzzle->rotation());
        if (body) body->SetKinematic(false);
        if (Bullet* b = shot->GetComponent<Bullet>()) {
            b->BulletEnabled(Damage, TheDecayTime, IsProjectile, BulletForce);
            b->Credit.Shooter = shooter;
            Weapon* active = p.ActiveSlot();
            b->Credit.AmmoType = active ? active->AmmoType : AmmoType;
            b->Credit.ShooterName = shooter.name;
            b->Credit.WeaponIcon = Icon;
        }
        if (body) body->AddForce(muzzle->forward() * BulletForce);
    }
    if (i < MuzzleFlash.size()) Show(MuzzleFlash[i], true);
    if (muzzle)
        if (eng::AudioSource* sound = muzzle->gameObject().GetComponent<eng::AudioSource>()) sound->Play();
    --Bullets;

    WeaponRegistry* registry = match();
    if (!registry || !registry->IsFollowed(shooter) || !pool || i >= MuzzleExit.size() || !MuzzleExit[i]) return;
    if (GameObject* c = pool->GetBulletCase()) {
        Bullet* b = c->GetComponent<Bullet>();
        if (b) b->IsShotgunShell = AmmoType == kShellCaseAmmoType;
        c->SetActive(true);
        eng::Rigidbody* body = c->GetComponent<eng::Rigidbody>();
        if (body) body->SetKinematic(true);
        if (b) b->BulletEnabled(Damage, TheDecayTime, IsProjectile, BulletForce);
        c->transform().SetPositionAndRotation(MuzzleExit[i]->position(), MuzzleExit[i]->rotation());
        if (body) {
            body->SetKinematic(false);
            body->AddForce(MuzzleExit[i]->forward() * 10.0f);
        }
    }
}

void Weapon::Reload() {
    WeaponBearer* p = holder();
    int* counter = p ? p->SpareAmmo(AmmoType) : nullptr;
    if (!counter) return;
    int& spare = *counter;
    if (spare < MaxBullets) {
        Bullets = spare;
        spare = 0;
    } else {
        Bullets = MaxBullets;
        spare -= MaxBullets;
    }
    if (WeaponRegistry* registry = match()) registry->RefreshWeaponDetails();
}

void Weapon::ResetShoot() {
    const float dt = Time().deltaTime();
    if (ActualGun) {
        if (Bullets <= 0) {
            ActualGun->Rotate({-ReloadTime * 1000.0f * dt, 0.0f, 0.0f});
        } else if (DefaultPos) {
            ActualGun->SetRotation(Slerp(ActualGun->rotation(), DefaultPos->rotation(), Clamp01(ResetRotSpeed * dt)));
        }
        if (DefaultPos) ActualGun->SetPosition(MoveTowards(ActualGun->position(), DefaultPos->position(), ResetSpeed * dt));
    }
    for (const Ref<GameObject>& flash : MuzzleFlash) Show(flash, false);
}

}  // namespace game
