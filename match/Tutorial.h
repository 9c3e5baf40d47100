#pragma once
// The first match on a new installation runs as a short tutorial: take a gun, take down the
// two bots standing on the plaza, and the finish panel sends the player on to the menu. The
// step shown follows the match itself and is worked out again every frame, so a player who
// drops the gun is asked to take one again.
#include <vector>

#include "platform/core/Behaviours.h"

namespace game {

class Tutorial : public Behaviour {
public:
    // Entries 1 and 2 are where the tutorial's bots are put (20 units above them).
    std::vector<Ref<Transform>> SpawnPos;
    // The tutorial's own props (the guns laid out to take), shown while it runs.
    Ref<GameObject> TutoriaObj;
    // The arena's chests, kept out of the way of the lesson.
    Ref<GameObject> ChestsObj;
    // The tutorial's layer of the HUD.
    Ref<GameObject> TutorialUI;
    // The instruction blocks: 0 while the followed combatant has no gun in slot 0, 1 while bots
    // remain; the last one makes way for the finish panel.
    std::vector<Ref<GameObject>> TutorialBlocks;
    // HUD pieces that mean nothing in the tutorial, hidden with the blocks of the same index.
    std::vector<Ref<GameObject>> SpecialBtns;
    // Shown once only the player is left; its button finishes the tutorial.
    Ref<GameObject> FinishedTut;
    Ref<GameObject> ReloadBtn;

    // Called by the match's flow every frame of the tutorial while the followed combatant
    // is on the ground.
    void ManualUpdate();

private:
    void Refresh(int Which);
};

}  // namespace game
