#include "match/PlayerStat.h"

#include "combatants/Player.h"
#include "match/BarText.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game {

void PlayerStat::UpdateDetails(const Player& combatant, int StartTeam, int currentTeam) {
    ShowBarValue(HealthSlider.Get(), combatant.vitals().Health(), scratch_);
    ShowBarValue(ShieldSlider.Get(), combatant.vitals().Shield(), scratch_);
    if (NameText) NameText->SetText(combatant.name());
    Show(EnemyObj, StartTeam != currentTeam);
}

}  // namespace game
