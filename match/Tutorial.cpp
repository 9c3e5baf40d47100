#include "match/Tutorial.h"

#include "combatants/Player.h"
#include "match/Roster.h"
#include "weapons/Weapon.h"

namespace game {

void Tutorial::ManualUpdate() {
    Show(TutoriaObj, true);
    Show(ChestsObj, false);
    Show(TutorialUI, true);
    Show(ReloadBtn, false);

    const Roster* roster = GetComponent<Roster>();
    if (!roster || !roster->Followed()) return;
    const Player& followed = *roster->Followed();
    // Only slot 0 counts: a gun taken into a later slot still leaves the player at step one.
    const bool armed = !followed.TheWeapons.empty() && followed.TheWeapons.front();
    if (!armed) {
        Refresh(0);
    } else if (roster->InPlay().size() >= 2) {
        Refresh(1);
    } else {
        Show(FinishedTut, true);
        if (!TutorialBlocks.empty()) Show(TutorialBlocks.back(), false);
    }
}

void Tutorial::Refresh(int Which) {
    for (size_t i = 0; i < TutorialBlocks.size(); ++i) {
        Show(TutorialBlocks[i], false);
        if (i < SpecialBtns.size()) Show(SpecialBtns[i], false);
    }
    // An index outside the list leaves every block hidden.
    if (Which >= 0 && static_cast<size_t>(Which) < TutorialBlocks.size()) Show(TutorialBlocks[Which], true);
}

}  // namespace game
