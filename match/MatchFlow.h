#pragma once
// A match from the lobby to its end. Its frame update is the heartbeat of the match, one loop
// whose order is written once (MatchFlow::Update): the pools and the connectivity check, the
// keys and the popups, the screenshot button, every combatant's frame (they have no frame update
// of their own), then the phase's logic, the HUD's phase and the sun's tint. It reads the
// stored game mode when the match scene wakes and sets the other parts up for it, then puts
// in the loot and the bots. It is the Arena the combatants read and report to (their reports go
// on to the parts through CombatantReports) and what the camera rig and the island's dressing
// read (ShownMatch); the answers to an elimination are ordered in EliminationSubscribers.cpp.
// Every part of the match is a behaviour on the object tagged "GameController" (MatchParts.h).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "combatants/Arena.h"
#include "match/CombatantReports.h"
#include "match/MatchPhase.h"
#include "match/TimeScale.h"
#include "platform/core/Behaviours.h"
#include "platform/ui/UiEvent.h"
#include "presentation/ShownMatch.h"

namespace eng {
class Light;
class Slider;
}  // namespace eng

namespace game {

class Connectivity;
class LootInPlay;
class LootScatter;
class MatchControls;
class MatchHud;
class MatchScreenshots;
class MCamera;
class Player;
class Rewards;
class Roster;
class StormCircle;

class MatchFlow : public Arena, public ShownMatch {
public:
    struct Setup {
        Ref<Connectivity> connectivity;
        Ref<StormCircle> storm;
        // The sun takes the storm's tint while the followed combatant is out in the storm.
        Ref<eng::Light> sun;
        Color clearLight{1, 1, 1, 1};
        Color stormLight{1, 0.5f, 0.8f, 1};
        // Says on standard output when the match is over (for scripts watching a run); a run
        // that reports its matches itself (--simulate) turns it off.
        bool announceGameOver = true;
    };
    void Wire(const Setup& setup);
    // The camera rig reads the match, so it is made after it.
    void SetCameraRig(MCamera& rig);
    // Shown while the next match loads.
    void SetLoadingScreen(Ref<GameObject> screen, Ref<eng::Slider> bar);

    // Setup runs when the controller object wakes.
    void Awake() override;
    void Update() override;
    // The match is over for this scene: the screen may sleep again.
    void OnDestroy() override;

    // The game-over screen's buttons, and the tutorial's finish button (the tutorial is done
    // for good, and the menu opens).
    void RestartGame();
    void OpenMenu();
    void FinishTutorial();

    void OnPhaseChanged(std::function<void(MatchPhase)> heard) { phaseChanged_.AddListener(std::move(heard)); }

    // What its combatants read of the match.
    const std::vector<Ref<Player>>& Roster() const override;
    const std::vector<Ref<Weapon>>& WeaponsInPlay() const override;
    const std::vector<Ref<Collectible>>& PickUpsInPlay() const override;
    const std::vector<Ref<Collectible>>& ChestsInPlay() const override;
    StormCircle* Storm() const override;
    MCamera* CameraRig() const override;
    Player* Followed() const override;
    bool InTutorial() const override { return tutorial_; }
    bool Over() const override { return over_; }
    bool TouchDevice() const override;
    const std::vector<std::string>& BotNames() const override;
    ControlInputs Controls() const override;
    CombatantListener& Listener() override { return reports_; }

    // What the camera rig and the island's dressing read.
    bool IsTutorialMatch() const override { return tutorial_; }
    bool MatchStarted() const override { return started_; }
    void StartMatch() override { started_ = true; }
    // Back to the lobby's phase: nobody moves until the match starts again (a firing range
    // that stands its combatants where it wants them).
    void BackToLobby() { started_ = false; }
    bool GameOverShowing() const override;
    CameraSubject* FollowedSubject() const override;

private:
    // The match's answers to an elimination, subscribed in their order at setup.
    void SubscribeToEliminations();
    // The stored mode: the tutorial or a match, the team mates, which counters show.
    void SetUpForMode();
    void PutInLootAndBots();

    // The phases, one of them each frame.
    void Lobby();
    void Drop();
    void OnTheGround(Player& followed);
    // More than one team is left: the storm moves on, and the HUD follows the human's fate.
    void Fight(Player& followed, int teamsLeft);
    // One team (or none) is left.
    void GameOver(Player& followed);
    void ShowPhase(MatchPhase phase);

    void StepTutorial();
    bool Connected() const;
    // The storm closes in while the match is live: not in the tutorial, not offline, not over.
    bool StormMoves() const;
    void TintSun();
    // Started on every frame of a won match's end: five game seconds later the rating prompt
    // on this object gets its one chance (never in the tutorial).
    Routine RatingCountdown();
    // One line on standard output when the match ends, so that a script running matches
    // headless can tell a match that ended from one cut off by --frames.
    void AnnounceGameOver() const;

    game::Roster& roster() const;
    Rewards& rewards() const;
    MatchHud& hud() const;
    MatchControls& controls() const;
    LootInPlay& loot() const;

    Ref<Connectivity> checker_;
    Ref<StormCircle> storm_;
    Ref<MCamera> camera_;
    Ref<eng::Light> sun_;
    Color clearLight_{1, 1, 1, 1};
    Color stormLight_{1, 0.5f, 0.8f, 1};
    float tintSpeed_ = 10.0f;
    Ref<GameObject> loadingScreen_;
    Ref<eng::Slider> loadingBar_;
    bool announceGameOver_ = true;

    bool tutorial_ = false;
    int humanTeam_ = 0;
    bool started_ = false;
    bool over_ = false;
    std::optional<MatchPhase> phase_;
    TimeScale timeScale_;
    CombatantReports reports_;
    eng::UiEvent<MatchPhase> phaseChanged_;

    mutable Ref<game::Roster> roster_;
    mutable Ref<Rewards> rewards_;
    mutable Ref<MatchHud> hud_;
    mutable Ref<MatchControls> controls_;
    mutable Ref<LootInPlay> loot_;
};

}  // namespace game
