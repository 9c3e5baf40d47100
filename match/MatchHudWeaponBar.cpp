// The HUD's weapon bar: the slots' icons, ammunition counts and reload fills, its buttons; and
// the touch widgets that are not sticks.
#include "combatants/Player.h"
#include "match/MatchHud.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "weapons/Weapon.h"

namespace game {

namespace {

Weapon* Slot(const Player& p, int i) {
    return i >= 0 && static_cast<size_t>(i) < p.TheWeapons.size() ? p.TheWeapons[i].Get() : nullptr;
}

template <class T>
T* At(const std::vector<Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

}  // namespace

void MatchHud::RefreshWeaponIcons() {
    Player* p = Followed();
    if (!p) return;
    for (size_t i = 0; i < w_.slotButtons.size(); ++i) {
        Weapon* w = Slot(*p, static_cast<int>(i));
        GameObject* drop = i < w_.dropButtons.size() ? w_.dropButtons[i].Get() : nullptr;
        eng::Image* icon = At(w_.slotIcons, i);
        eng::Image* type = At(w_.ammoIcons, i);
        if (w) {
            if (drop) drop->SetActive(true);
            if (icon) icon->sprite = w->Icon;
            if (eng::Button* b = w_.slotButtons[i].Get()) b->SetInteractable(static_cast<int>(i) != p->ActiveWeapon);
            if (type) {
                if (w->AmmoType >= 0 && static_cast<size_t>(w->AmmoType) < p->Ammo.size() &&
                    static_cast<size_t>(w->AmmoType) < w_.ammoTypeIcons.size())
                    type->sprite = w_.ammoTypeIcons[w->AmmoType];
                type->gameObject().SetActive(true);
            }
        } else {
            if (drop) drop->SetActive(false);
            if (icon) icon->sprite = w_.emptySlot;
            // An emptied slot says nothing, not the count of the gun it last held.
            if (eng::Text* text = At(w_.ammoCounts, i)) text->SetText("");
            if (type) type->gameObject().SetActive(false);
        }
    }
    RefreshWeaponDetails();
}

void MatchHud::RefreshWeaponDetails() {
    Player* p = Followed();
    if (!p) return;
    for (size_t i = 0; i < p->TheWeapons.size(); ++i) {
        Weapon* w = p->TheWeapons[i].Get();
        eng::Text* text = At(w_.ammoCounts, i);
        if (!w || !text) continue;
        const int spare = w->AmmoType >= 0 && static_cast<size_t>(w->AmmoType) < p->Ammo.size() ? p->Ammo[w->AmmoType] : 0;
        textScratch_ = std::to_string(w->Bullets);
        textScratch_ += '/';
        textScratch_ += FormatN0(static_cast<int64_t>(spare));
        text->SetText(textScratch_);
    }
}

void MatchHud::ChangeWeapon(int slot) {
    if (Player* p = Followed(); p && Slot(*p, slot)) p->ChangeWeapon(slot);
}

void MatchHud::RemoveWeapon(int slot) {
    if (Player* p = Followed(); p && Slot(*p, slot)) p->RemoveWeapon(slot);
}

void MatchHud::ReloadSlot(int slot) {
    Player* p = Followed();
    Weapon* w = p ? Slot(*p, slot) : nullptr;
    if (!w) return;
    // The slot's reload image shows the progress; the progress itself is kept here too, so a
    // scene without the image still reloads in its time.
    if (reloadFill_.size() <= static_cast<size_t>(slot)) reloadFill_.resize(static_cast<size_t>(slot) + 1, 0.0f);
    float& fill = reloadFill_[static_cast<size_t>(slot)];
    fill = Clamp01(fill + Time().deltaTime() * w->ReloadTime);
    eng::Image* image = At(w_.reloadFills, static_cast<size_t>(slot));
    if (image) image->SetFillAmount(fill);
    if (fill >= 1.0f) {
        w->Reload();
        fill = 0.0f;
        if (image) image->SetFillAmount(0.0f);
    }
}

void MatchHud::ReloadWeapons() {
    if (Player* p = Followed())
        if (Weapon* w = Slot(*p, p->ActiveWeapon)) w->Bullets = 0;
}

void MatchHud::SwitchedWeapon(Player& combatant) {
    if (Followed() == &combatant) RefreshWeaponIcons();
}

void MatchHud::DroppedWeapon(Player&) { RefreshWeaponIcons(); }

void MatchHud::Fired(Player&) { RefreshWeaponDetails(); }

void MatchHud::ReloadFrame(Player&, int slot) { ReloadSlot(slot); }

void MatchHud::AutoAimTurned(Player&, float yaw) {
    if (w_.enemyArrow) w_.enemyArrow->SetEulerAngles({0.0f, 180.0f, yaw});
}

void MatchHud::TouchFiring(Player&, bool firing) {
    if (w_.aimKnob) w_.aimKnob->sprite = firing ? w_.shootKnob : w_.lookKnob;
}

void MatchHud::AimStickFiring(Player&, bool firing) {
    if (w_.firingLight) w_.firingLight->SetInteractable(firing);
}

}  // namespace game
