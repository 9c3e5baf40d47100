#pragma once
// Screenshots of the match, numbered with every other screenshot: with the interface, at twice
// the size on a phone (the screen's on a desktop), or without it (the "without interface"
// setting) at twice the size, the interface then hidden for two real seconds.
#include "combatants/Elimination.h"
#include "platform/core/Behaviours.h"

namespace eng {
class Canvas;
}

namespace game {

class MatchControls;
class Roster;

class MatchScreenshots : public Behaviour {
public:
    // The interface layer that pictures without the interface switch off (the HUD).
    void Wire(Ref<eng::Canvas> interfaceLayer) { interfaceLayer_ = interfaceLayer; }
    eng::Canvas* InterfaceLayer() const;

    void SaveScreenshot();
    // The HUD's screenshot button: only while the player has switched screenshots of
    // eliminations on.
    void CaptureScreenshot();
    // The followed combatant scored, with screenshots of eliminations on.
    void KillScreenshot(const Elimination& e);

private:
    bool TouchNames() const;

    Ref<eng::Canvas> interfaceLayer_;
    mutable Ref<MatchControls> controls_;
    mutable Ref<Roster> roster_;
};

}  // namespace game
