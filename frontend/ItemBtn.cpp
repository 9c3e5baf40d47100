#include "frontend/ItemBtn.h"

#include "frontend/Menu.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "save/SaveKeys.h"

namespace game {

bool ItemBtn::Owned() const { return Get(Prefs(), OwnershipKey(IsChar, Which)) == 1; }

void ItemBtn::Refresh() {
    if (PriceText) PriceText->SetText(FormatN0(static_cast<int64_t>(Price)));
}

void ItemBtn::Pressed() {
    if (Owned()) Set(Prefs(), IsChar ? kCharacterSelected : kPodSelected, Which);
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
