// The combat HUD side of the match manager: the weapon bar, ammunition texts, reloads, the
// shield and health bars, the counters and the touch controls that are not sticks.
#include "combatants/Player.h"
#include "match/BarText.h"
#include "match/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "save/SaveKeys.h"
#include "weapons/Weapon.h"

namespace game {

namespace {

Weapon* Slot(const Player& p, int i) {
    return i >= 0 && static_cast<size_t>(i) < p.slots().Slots().size() ? p.slots().Slots()[i].Get() : nullptr;
}

// The same guard for the HUD's own lists, whose lengths need not match the number of weapon slots:
// a missing entry and an empty reference both come back as null.
template <class T>
T* At(const std::vector<Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

}  // namespace

void GameManager::RefreshWeaponIcons() {
    Player* p = TheP.Get();
    if (!p) return;
    for (size_t i = 0; i < WeaponBtns.size(); ++i) {
        Weapon* w = Slot(*p, static_cast<int>(i));
        GameObject* drop = i < RemoveBtns.size() ? RemoveBtns[i].Get() : nullptr;
        eng::Image* icon = At(WeaponIcons, i);
        eng::Image* type = At(BulletType, i);
        if (w) {
            if (drop) drop->SetActive(true);
            if (icon) icon->sprite = w->Icon;
            if (eng::Button* b = WeaponBtns[i].Get()) b->SetInteractable(static_cast<int>(i) != p->slots().ActiveSlotIndex());
            if (type) {
                if (p->slots().SpareAmmo(w->AmmoType) &&
                    static_cast<size_t>(w->AmmoType) < AmmoImgs.size())
                    type->sprite = AmmoImgs[w->AmmoType];
                type->gameObject().SetActive(true);
            }
        } else {
            if (drop) drop->SetActive(false);
            if (icon) icon->sprite = NoWeaponSprite;
            // An emptied slot says nothing, not the count of the gun it last held.
            if (eng::Text* text = At(AmmoText, i)) text->SetText("");
            if (type) type->gameObject().SetActive(false);
        }
    }
    RefreshWeaponDetails();
}

void GameManager::RefreshWeaponDetails() {
    Player* p = TheP.Get();
    if (!p) return;
    for (size_t i = 0; i < p->slots().Slots().size(); ++i) {
        Weapon* w = p->slots().Slots()[i].Get();
        eng::Text* text = At(AmmoText, i);
        if (!w || !text) continue;
        const int spare = p->slots().Spare(w->AmmoType);
        textScratch_ = std::to_string(w->Bullets);
        textScratch_ += '/';
        textScratch_ += FormatN0(static_cast<int64_t>(spare));
        text->SetText(textScratch_);
    }
}

void GameManager::ChangeWeapon(int Which) {
    if (Player* p = TheP.Get(); p && Slot(*p, Which)) p->slots().ChangeWeapon(Which);
}

void GameManager::RemoveWeapon(int Which) {
    if (Player* p = TheP.Get(); p && Slot(*p, Which)) p->slots().RemoveWeapon(Which);
}

// Must be called once per frame while the slot reloads, as each call adds only that frame's share.
void GameManager::ReloadWeapon(int Which) {
    Player* p = TheP.Get();
    Weapon* w = p ? Slot(*p, Which) : nullptr;
    if (!w) return;
    // The slot's reload image shows the progress; the progress itself is kept here too, so a
    // scene without the image still reloads in its time.
    if (reloadFill_.size() <= static_cast<size_t>(Which)) reloadFill_.resize(static_cast<size_t>(Which) + 1, 0.0f);
    float& fill = reloadFill_[static_cast<size_t>(Which)];
    // ReloadTime works as a rate, not a duration: the fill grows by that much per second, so 0.5
    // takes two seconds and 2 takes half a second.
    fill = Clamp01(fill + Time().deltaTime() * w->ReloadTime);
    eng::Image* image = At(ReloadImg, static_cast<size_t>(Which));
    if (image) image->SetFillAmount(fill);
    // The clamp stops the fill at exactly 1, which completes the reload; going back to zero lets
    // the slot's next reload start from the beginning.
    if (fill >= 1.0f) {
        w->Reload();
        fill = 0.0f;
        if (image) image->SetFillAmount(0.0f);
    }
}

void GameManager::ReloadWeapons() {
    if (Player* p = TheP.Get())
        if (Weapon* w = Slot(*p, p->slots().ActiveSlotIndex())) w->Bullets = 0;
}

void GameManager::SetBarText(eng::Slider* bar, float value) { ShowBarValue(bar, value, textScratch_); }

void GameManager::UpdateHealth(float Shield, float Health) {
    SetBarText(ShieldSlider.Get(), Shield);
    SetBarText(HealthSlider.Get(), Health);
}

void GameManager::UpdateDetails() {
    Player* p = TheP.Get();
    if (!p) return;
    if (PlayerNoText) PlayerNoText->SetText(std::to_string(ThePlayers.size()));
    if (SpectateElimsNoText) SpectateElimsNoText->SetText(std::to_string(p->KillCount()));
    UpdateHealth(p->vitals().Shield(), p->vitals().Health());
    if (NameText) NameText->SetText(p->name());
    if (!p->IsBot() && ElimsNoText) ElimsNoText->SetText(std::to_string(p->KillCount()));
}

void GameManager::AutoShootDown() {
    if (HumanControl* control = TheP ? TheP->human() : nullptr; control && !AutoShootPressed) control->HoldAutoAimTurn(0.1f);
    AutoShootPressed = true;
}

void GameManager::AutoShootUp() { AutoShootPressed = false; }

void GameManager::ShootIndicatorShow(bool Which) {
    if (ShootIndicator) ShootIndicator->SetInteractable(Which);
}

void GameManager::ChangeSprite(bool ISShoot) {
    if (RightLookJoy) RightLookJoy->sprite = ISShoot ? ShootSprite : LookSprite;
}

void GameManager::LookEnemyHelper(float Angle) {
    if (LookEnemyObj) LookEnemyObj->SetEulerAngles({0.0f, 180.0f, Angle});
}

void GameManager::ActivateDamageUI() { StartCoroutine(DamageFlash()); }

Routine GameManager::DamageFlash() {
    // The flash is the player's own pain; watching someone else fight, it stays off.
    if (Get(Prefs(), kFirstPersonView) == 0 && TheP && !TheP->IsBot()) Show(DamageUI, true);
    co_await Seconds{1.0f};
    Show(DamageUI, false);
}

}  // namespace game
