#pragma once
// The match scene (build index 1): the island, the storm, the camera rig, the human and the
// controller object with the match's parts, and every screen of the match.
#include "platform/core/SceneManager.h"

namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace content {

struct MatchSettings {
    // Combatants including the human (the tutorial always has three).
    int maxPlayers = 20;
    // The firing range (content/match/FiringRange.h) instead of a match.
    bool range = false;
    // The range staged for the kill feed (content/match/FeedStage.h).
    bool feedStage = false;
    // The range staged for the ads (content/match/AdStage.h).
    bool adStage = false;
    // The human plays itself with the bots' brain (watching, soak tests, balance runs).
    bool autopilot = false;
    // The match says on standard output when it is over.
    bool sayGameOver = true;
};

struct GameSettings;
void RegisterMatchScene(eng::Engine& engine, const GameSettings& game);
// The builder itself, for benchmarks and tests that want another size of match.
eng::SceneBuild BuildMatch(eng::Scene& scene, MatchSettings settings = {});

}  // namespace content
