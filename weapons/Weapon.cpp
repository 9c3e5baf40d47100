#include "weapons/Weapon.h"

#include "combatants/AmmoTypes.h"
#include "combatants/Player.h"
#include "match/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "presentation/MCamera.h"
#include "weapons/Bullet.h"
#include "weapons/BulletPool.h"

namespace game {

void Weapon::Start() {
    if (GameObject* controller = scene().FindWithTag("GameController")) TheMan = controller->GetComponent<GameManager>();
    if (TheMan) TheMan->AddWeaponCollection(*this);
    Show(TheCanvas, false);
}

Player* Weapon::holder() const { return gameObject().GetComponentInParent<Player>(true); }

void Weapon::Taking(Transform& Target) {
    Player* taker = Target.gameObject().GetComponentInParent<Player>(true);
    Taker = taker ? &taker->transform() : nullptr;
    if (taker && TheMan && TheMan->TheP == taker && Showing(NotTaken)) Show(TheCanvas, true);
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
        if (Player* p = Taker->gameObject().GetComponent<Player>(); p && !p->IsNpc) Show(TheCanvas, false);
}

void Weapon::Engage(Transform& Target) {
    Player* owner = Target.gameObject().GetComponentInParent<Player>(true);
    Engaged = true;
    Taker.Reset();
    if (!owner) return;
    if (Consumable && AmmoType >= 0 && static_cast<size_t>(AmmoType) < owner->Ammo.size()) {
        owner->Ammo[AmmoType] += MaxConsumable;
        MaxConsumable = 0;
    }
    Show(Taken, true);
    Show(NotTaken, false);
    // The take ring belongs to the lying weapon: once in a hand there is nothing to take.
    Show(TheCanvas, false);
    if (LoadTakeImg) LoadTakeImg->SetFillAmount(0.0f);
    owner->HitObj.Reset();
    // A weapon taken in the air still has its body; held weapons are moved by their holder.
    DropBody();
    transform().SetParent(&Target, false);
    transform().SetPositionAndRotation(Target.position(), Target.rotation());
    LoadTakeTime = 0.0f;
    PrevTarget = Target;

    std::vector<Ref<Weapon>>& slots = owner->TheWeapons;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i]) continue;
        slots[i] = this;
        if (TheMan) TheMan->RefreshWeaponIcons();
        owner->ChangeWeapon(owner->ActiveWeapon);
        if (owner->IsNpc) owner->ChangeWeapon(static_cast<int>(i));
        return;
    }
    // Every slot is full: this one takes the place of the active one, which drops.
    const int active = owner->ActiveWeapon;
    if (active < 0 || static_cast<size_t>(active) >= slots.size()) return;
    if (Weapon* old = slots[active].Get()) {
        old->gameObject().SetActive(true);
        old->DisEngage();
    }
    slots[active] = this;
    if (TheMan) TheMan->RefreshWeaponIcons();
    owner->ChangeWeapon(active);
    if (owner->IsNpc)
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i]) {
                owner->ChangeWeapon(static_cast<int>(i));
                break;
            }
}

void Weapon::DisEngage() {
    if (Taker)
        if (Player* p = Taker->gameObject().GetComponent<Player>(); p && !p->IsNpc) Show(TheCanvas, false);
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
    if (TheMan) TheMan->RemoveFromWeaponCollection(*this);
    scene().Destroy(gameObject());
}

void Weapon::UsedUp(Player& p) {
    p.RemoveWeapon(p.ActiveWeapon);
    Delete();
}

void Weapon::Shoot() {
    Player* p = holder();
    if (!p) return;

    if (Consumable) {
        const float value = IsShield ? p->Shield : p->Health;
        const int spare = AmmoType >= 0 && static_cast<size_t>(AmmoType) < p->Ammo.size() ? p->Ammo[AmmoType] : 0;
        if (value < 100.0f) {
            if (IsShield)
                p->DrinkShield(Damage);
            else
                p->DrinkHealth(Damage);
            --Bullets;
            if (Bullets == 0 && spare == 0) UsedUp(*p);
        } else if (p->IsNpc) {
            // A bot has no use for a drink it cannot drink: it gets rid of it.
            if (Bullets == 0 && spare == 0)
                UsedUp(*p);
            else
                p->RemoveWeapon(p->ActiveWeapon);
        }
        return;
    }

    if (ActualGun && RecoilPos) ActualGun->SetPositionAndRotation(RecoilPos->position(), RecoilPos->rotation());
    for (size_t i = 0; i < Muzzle.size(); ++i) {
        if (!holder()) return;  // dropped during the shot
        Launch(*p, i);
    }
    if (TheMan && TheMan->TheP == p && TheMan->TheCam) TheMan->TheCam->ShakeCam(ShakeAmount, ShakeDuration);
}

void Weapon::Launch(Player& p, size_t i) {
    Transform* muzzle = Muzzle[i].Get();
    BulletPool* pool = TheMan ? TheMan->GetComponent<BulletPool>() : nullptr;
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
            b->TheShooter = &p;
            Weapon* active = p.ActiveSlot();
            b->TheAmmoType = active ? active->AmmoType : AmmoType;
            b->KillerName = p.name();
            b->TheShooterWeaponIcon = Icon;
        }
        if (body) body->AddForce(muzzle->forward() * BulletForce);
    }
    if (i < MuzzleFlash.size()) Show(MuzzleFlash[i], true);
    if (muzzle)
        if (eng::AudioSource* sound = muzzle->gameObject().GetComponent<eng::AudioSource>()) sound->Play();
    --Bullets;

    if (!TheMan || TheMan->TheP != &p || !pool || i >= MuzzleExit.size() || !MuzzleExit[i]) return;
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
    Player* p = holder();
    if (!p || AmmoType < 0 || static_cast<size_t>(AmmoType) >= p->Ammo.size()) return;
    int& spare = p->Ammo[AmmoType];
    if (spare < MaxBullets) {
        Bullets = spare;
        spare = 0;
    } else {
        Bullets = MaxBullets;
        spare -= MaxBullets;
    }
    if (TheMan) TheMan->RefreshWeaponDetails();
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
