#include "match/DesktopKeys.h"

#include "match/MatchControls.h"
#include "match/MatchHud.h"
#include "platform/input/Input.h"

namespace game {

void DesktopKeys::Wire(MatchHud& hud, MatchControls& controls) {
    hud_ = hud;
    controls_ = controls;
}

void DesktopKeys::Update() {
    MatchHud* hud = hud_.Get();
    const MatchControls* controls = controls_.Get();
    if (!hud || !controls || controls->TouchControls()) return;
    static constexpr KeyCode kSlotKeys[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4};
    for (int i = 0; i < 4; ++i)
        if (Input().GetKeyDown(kSlotKeys[i])) hud->ChangeWeapon(i);
    if (Input().GetKeyDown(KeyCode::R)) hud->ReloadWeapons();
}

}  // namespace game
