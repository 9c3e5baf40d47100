#pragma once
// The tutorial's screens: the instruction blocks (worded for the keys and mouse on a desktop,
// for the two sticks on a phone), the callouts over the sticks, and the finish panel that
// sends the player on to the menu. Built into every match's HUD; only the tutorial shows it.
#include "content/match/MatchHud.h"
#include "platform/core/GameObject.h"

namespace game {
class MatchFlow;
class Tutorial;
struct HudWidgets;
}  // namespace game

namespace content {

// Where the tutorial's screens may go, in canvas units, from the HUD that is already there.
struct TutorialPlace {
    // The blocks' card: its top centre (from the top centre of the screen) and its width, in
    // the strip the counters and the map leave free, above the elimination banners.
    eng::Vector2 blockTop{0, -24};
    float blockWidth = 600;
    float blockHeight = 150;
    // The touch sticks' zones (bottom left and bottom right), for the callouts over them.
    eng::Vector2 stickZone{800, 520};
    eng::Vector2 stickZoneAt{48, 48};
    bool handheld = false;
};

// Builds the tutorial's layer under `root` (hidden until the tutorial shows it) and fills the
// tutorial's HUD fields; the finish panel covers the victory panel, which must be built.
void BuildTutorialHud(eng::GameObject& root, game::Tutorial& tutorial, game::MatchFlow& flow, const game::HudWidgets& widgets,
                      const HudArt& art,
                      const TutorialPlace& place);

}  // namespace content
