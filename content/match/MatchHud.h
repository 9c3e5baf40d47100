#pragma once
// The match's screens: the in-game HUD, the touch controls, the lobby, the spectating and
// game-over panels, the loading screen and the damage flash, wired into the behaviours that
// drive them.
#include "match/MatchControls.h"
#include "match/MatchParts.h"
#include "platform/ui/Sprite.h"

namespace eng {
class Scene;
}

namespace game {
struct HudWidgets;
class MCamera;
class PlayersLoading;
class StormCircle;
class Tutorial;
}  // namespace game

namespace content {

struct HudArt {
    eng::Sprite frame, stickBase, lookKnob, shootKnob, storm, coin, skull, slot;
};

struct MatchHudTargets {
    // What the screens are made of, for the match's HUD and its controls to be wired with.
    game::HudWidgets* widgets = nullptr;
    game::MatchControls::Widgets* controls = nullptr;
    // The match the buttons and readouts act on.
    game::MatchParts parts;
    game::StormCircle* storm = nullptr;
    game::MCamera* camera = nullptr;
    game::PlayersLoading* lobby = nullptr;
    game::Tutorial* tutorial = nullptr;
};

// Builds the screens and fills the widgets of the targets. The touch controls are shown on
// handheld devices only; a desktop plays with keys and the mouse.
void BuildMatchHud(eng::Scene& scene, const MatchHudTargets& targets, const HudArt& art, bool handheld);

}  // namespace content
