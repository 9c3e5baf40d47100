/*
 * Turns key presses into match manager calls, except on touch devices.
 */
#include "match/DesktopKeys.h"

#include "match/GameManager.h"
#include "platform/input/Input.h"

namespace game {

void DesktopKeys::Update() {
    GameManager* man = TheMan.Get();
    if (!man || man->IsAndroid) return;
    static constexpr KeyCode kSlotKeys[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4};
    // Slots count from 0, so key 3 asks for slot 2.
    for (int i = 0; i < 4; ++i)
        if (Input().GetKeyDown(kSlotKeys[i])) man->ChangeWeapon(i);
    // Checked last, so a slot change precedes it.
    if (Input().GetKeyDown(KeyCode::R)) man->ReloadWeapons();
}

}  // namespace game
