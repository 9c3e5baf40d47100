#pragma once
// The match's screens: the in-game HUD, the touch controls, the lobby, the spectating and
// game-over panels, the loading screen and the damage flash, wired into the behaviours that
// drive them.
#include "platform/ui/Sprite.h"

namespace eng {
class Scene;
}

namespace game {
class GameManager;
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
    game::GameManager* manager = nullptr;
    game::StormCircle* storm = nullptr;
    game::MCamera* camera = nullptr;
    game::PlayersLoading* lobby = nullptr;
    game::Tutorial* tutorial = nullptr;
};

// Builds the screens and fills the HUD fields of the targets. The touch controls are shown on
// handheld devices only; a desktop plays with keys and the mouse.
void BuildMatchHud(eng::Scene& scene, const MatchHudTargets& targets, const HudArt& art, bool handheld);

}  // namespace content
