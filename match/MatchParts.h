#pragma once
// The parts of a match, each a behaviour on the controller object (tagged "GameController"),
// where the lower layers find the interfaces they own: the flow (the Arena, ShownMatch), the
// loot in play (LootRegistry, WeaponRegistry), the rewards (CoinListener, StormListener,
// AdRewards), the roster, the HUD, the controls, the screenshots and the loot scatter. A scene
// adds them all at once, the flow first, and wires each through its own setup call.
#include "match/LootInPlay.h"
#include "match/LootScatter.h"
#include "match/MatchControls.h"
#include "match/MatchFlow.h"
#include "match/MatchHud.h"
#include "match/MatchScreenshots.h"
#include "match/Rewards.h"
#include "match/Roster.h"

namespace game {

struct MatchParts {
    MatchFlow* flow = nullptr;
    Roster* roster = nullptr;
    Rewards* rewards = nullptr;
    MatchHud* hud = nullptr;
    LootInPlay* loot = nullptr;
    LootScatter* scatter = nullptr;
    MatchControls* controls = nullptr;
    MatchScreenshots* screenshots = nullptr;
};

inline MatchParts AddMatchParts(GameObject& controller) {
    MatchParts parts;
    parts.flow = &controller.AddComponent<MatchFlow>();
    parts.roster = &controller.AddComponent<Roster>();
    parts.rewards = &controller.AddComponent<Rewards>();
    parts.hud = &controller.AddComponent<MatchHud>();
    parts.loot = &controller.AddComponent<LootInPlay>();
    parts.scatter = &controller.AddComponent<LootScatter>();
    parts.controls = &controller.AddComponent<MatchControls>();
    parts.screenshots = &controller.AddComponent<MatchScreenshots>();
    return parts;
}

// The parts of the match on the controller object of `scene`; all null without a match.
inline MatchParts FindMatchParts(const Scene& scene) {
    MatchParts parts;
    const GameObject* controller = scene.FindWithTag("GameController");
    if (!controller) return parts;
    parts.flow = controller->GetComponent<MatchFlow>();
    parts.roster = controller->GetComponent<Roster>();
    parts.rewards = controller->GetComponent<Rewards>();
    parts.hud = controller->GetComponent<MatchHud>();
    parts.loot = controller->GetComponent<LootInPlay>();
    parts.scatter = controller->GetComponent<LootScatter>();
    parts.controls = controller->GetComponent<MatchControls>();
    parts.screenshots = controller->GetComponent<MatchScreenshots>();
    return parts;
}

}  // namespace game
