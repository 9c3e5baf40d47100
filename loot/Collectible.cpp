#include "loot/Collectible.h"

#include "loot/LootRegistry.h"
#include "loot/LootTaker.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"

namespace game {

namespace {

// Loot that first touches something higher than this lies on a roof or a ledge nobody can
// reach, so it leaves play instead.
constexpr float kLandingHeight = 1.0f;
// A take must gather its second of contact within this long of the touch that began it.
constexpr float kTakeWindow = 2.0f;

}  // namespace

void Collectible::Start() {
    GameObject* controller = scene().FindWithTag("GameController");
    LootRegistry* man = controller ? controller->GetComponent<LootRegistry>() : nullptr;

    if (IsChest) {
        // The contents are built once and wait switched off: they have not started, so they
        // are not loot yet. Each point picks on its own, so a chest may hold doubles.
        if (!built_) {
            built_ = true;
            InstantiatedObjs_.assign(SpawnPos.size(), Ref<GameObject>());
            for (size_t i = 0; i < SpawnPos.size(); ++i) {
                Transform* at = SpawnPos[i].Get();
                if (!at || TheObjs.empty()) continue;
                const Template* t = TheObjs[Random().Range(0, static_cast<int>(TheObjs.size()))];
                if (!t || !*t) continue;
                GameObject& item = scene().Instantiate(*t, at->position(), at->rotation());
                InstantiatedObjs_[i] = item;
                item.SetActive(false);
            }
        }
        if (man) man->AddChestCollection(*this);
    } else if (man) {
        man->AddCollectibleCollection(*this);
    }

    Show(TheCanvas, false);
    registry_ = dynamic_cast<Behaviour*>(man);
}

LootRegistry* Collectible::match() const { return dynamic_cast<LootRegistry*>(registry_.Get()); }

void Collectible::Taking(Transform& Target) {
    LootTaker* taker = Target.gameObject().GetComponentInParent<LootTaker>(true);
    if (!taker) return;
    Taker = taker->BearerTransform();
    LootRegistry* man = match();
    if (man && man->IsFollowed(taker->BearerTransform().gameObject())) Show(TheCanvas, true);

    if (CooldownTimestamp_ < Time().time()) LoadTakeTime += Time().deltaTime();
    if (LoadTakeTime >= 1.0f) GetAmmo(*taker);

    if (!taker->IsBot()) {
        Show(TheCanvas, true);
        if (LoadTakeTime > 0.0f && LoadTakeImg) LoadTakeImg->SetFillAmount(LoadTakeTime);
    }
    // Refused once the item has gone out of play (taken, drunk, opened): nothing to reset.
    if (!Started_) StartCoroutine(DisableTake());
}

Routine Collectible::DisableTake() {
    Started_ = true;
    co_await Seconds{kTakeWindow};
    const LootTaker* taker = Taker ? Taker->gameObject().GetComponent<LootTaker>() : nullptr;
    if (taker && !taker->IsBot()) {
        Show(TheCanvas, false);
        Taker.Reset();
        if (LoadTakeTime > 0.0f) {
            LoadTakeTime = 0.0f;
            if (LoadTakeImg) LoadTakeImg->SetFillAmount(0.0f);
        }
    }
    Show(TheCanvas, false);
    Started_ = false;
    if (LoadTakeTime > 0.0f) LoadTakeTime = 0.0f;
}

void Collectible::GetAmmo(LootTaker& TheOne) {
    LootRegistry* man = match();
    if (IsChest) {
        for (const Ref<GameObject>& item : InstantiatedObjs_)
            if (GameObject* g = item.Get()) g->SetActive(true);
        ShowTakeEffect();
        if (man) man->RemoveFromChestCollection(*this);
        gameObject().SetActive(false);
        return;
    }

    if (!NotAmmo) {
        // A box of a type the taker has no counter for is a broken template: it is still
        // taken (once), but adds to nothing rather than to memory past the counters.
        if (int* spare = TheOne.SpareAmmo(WhichAmmo)) *spare += HowMany;
        // Out of play, the box is no longer found by anyone's take, so it is taken exactly once.
        TheOne.CarryBox(*this);
        if (man) {
            man->RemoveFromCollectibleCollection(*this);
            // The spare count on the weapon bar changes now, not at the next shot.
            if (man->IsFollowed(TheOne.BearerTransform().gameObject())) man->RefreshWeaponDetails();
        }
        return;
    }

    // A full combatant leaves the drink where it is; the take keeps trying until its reset.
    if ((IsShield ? TheOne.CurrentShield() : TheOne.CurrentHealth()) >= 100.0f) return;
    ShowTakeEffect();
    if (IsShield)
        TheOne.DrinkShield(HowMuchHealth);
    else
        TheOne.DrinkHealth(HowMuchHealth);
    if (man) man->RemoveFromCollectibleCollection(*this);
    gameObject().SetActive(false);
}

void Collectible::ShowTakeEffect() {
    eng::ParticleSystem* effect = TakeEffect.Get();
    if (!effect) return;
    // It stays where the item was, after the item has gone, and tidies itself up.
    GameObject& go = effect->gameObject();
    go.SetActive(true);
    go.transform().SetParent(nullptr, true);
    scene().Destroy(go, 3.0f);
}

void Collectible::Delete() {
    if (LootRegistry* man = match()) man->RemoveFromCollectibleCollection(*this);
    gameObject().SetActive(false);
}

void Collectible::OnCollisionEnter(const Collision&) {
    eng::Rigidbody* body = GetComponent<eng::Rigidbody>();
    if (!body || !body->enabled()) return;
    // Switched off first so that the body leaves the world now and a second contact of the
    // same step does not land the item again; the component itself goes at the end of the frame.
    body->SetEnabled(false);
    scene().Destroy(*body);
    const Vector3 at = transform().position();
    if (at.y > kLandingHeight) {
        Delete();
        return;
    }
    transform().SetPosition({at.x, 0.0f, at.z});
}

void Collectible::OnDisable() {
    Started_ = false;
    ResetTake();
}

void Collectible::ResetTake() {
    Taker.Reset();
    LoadTakeTime = 0.0f;
    if (LoadTakeImg) LoadTakeImg->SetFillAmount(0.0f);
}

}  // namespace game
