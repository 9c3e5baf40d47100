/*
 * Ties a shop entry to the save store, where ownership is an integer under a key made from kind
 * and index, and hands presses on to the menu above it.
 */
#include "frontend/ItemBtn.h"

#include "frontend/Menu.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace game {

std::string ItemBtn::OwnershipKey(bool isChar, int which) {
    return (isChar ? "Character" : "Pod") + std::to_string(which);
}

std::string ItemBtn::OwnershipKey() const { return OwnershipKey(IsChar, Which); }

bool ItemBtn::Owned() const { return Prefs().GetInt(OwnershipKey()) == 1; }

void ItemBtn::Refresh() {
    if (PriceText) PriceText->SetText(FormatN0(static_cast<int64_t>(Price)));
}

void ItemBtn::Pressed() {
    if (Owned()) Prefs().SetInt(IsChar ? "CharacterSelected" : "PodSelected", Which);
    Menu* menu = gameObject().GetComponentInParent<Menu>(true);
    if (!menu) return;
    if (IsChar)
        menu->RefreshChar(Which);
    else
        menu->RefreshPod(Which);
}

// Checked each frame because the menu writes a purchase straight to the store without telling the
// entry.
void ItemBtn::Update() {
    if (Showing(PriceHolder) && Owned()) Show(PriceHolder, false);
}

}  // namespace game
