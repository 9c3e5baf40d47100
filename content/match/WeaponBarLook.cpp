#include "content/match/WeaponBarLook.h"

#include "combatants/Player.h"
#include "match/MatchFlow.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "weapons/Weapon.h"

namespace content {

void WeaponBarLook::Update() {
    const game::MatchFlow* match = Match.Get();
    const game::Player* p = match ? match->Followed() : nullptr;
    if (!p) return;
    const char* cue = "";
    for (size_t i = 0; i < Frames.size() || i < Counts.size(); ++i) {
        const game::Weapon* w = i < p->TheWeapons.size() ? p->TheWeapons[i].Get() : nullptr;
        const bool held = w && static_cast<int>(i) == p->ActiveWeapon;
        if (i < Frames.size() && Frames[i]) Frames[i]->gameObject().SetActive(held);
        eng::Text* count = i < Counts.size() ? Counts[i].Get() : nullptr;
        if (count && !w) count->SetText("");
        if (count && w) count->color = w->Bullets > 0 || w->Consumable ? Ink : Empty;
        if (!held || w->Consumable || w->Bullets > 0) continue;
        const bool spare = w->AmmoType >= 0 && static_cast<size_t>(w->AmmoType) < p->Ammo.size() && p->Ammo[w->AmmoType] > 0;
        cue = spare ? "RELOADING" : "NO AMMO";
        if (Cue) Cue->color = spare ? Reloading : Empty;
    }
    if (Cue) Cue->SetText(cue);
}

}  // namespace content
