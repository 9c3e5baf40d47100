#include "match/PlayerStat.h"

#include "combatants/Player.h"
#include "match/BarText.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game {

void PlayerStat::UpdateDetails(const Player& TheP, int StartTeam, int currentTeam) {
    ShowBarValue(HealthSlider.Get(), TheP.vitals().Health(), scratch_);
    ShowBarValue(ShieldSlider.Get(), TheP.vitals().Shield(), scratch_);
    if (NameText) NameText->SetText(TheP.name());
    Show(EnemyObj, StartTeam != currentTeam);
}

}  // namespace game
