#pragma once
// The HUD of a match: the counters, the bars, the weapon bar and the touch widgets, the kill
// feed and the banners, the plates over the allies, the popups of coins and points, and the
// lobby, spectating and game-over screens. It owns its widgets (HudWidgets, wired once) and
// shows the followed combatant; it never polls: it hears what the combatants report, the
// eliminations, the rewards, the roster's changes and the match's phases, and the phase logic
// tells it what a frame of the fight or of the end shows.
#include <string>
#include <vector>

#include "combatants/CombatantListener.h"
#include "combatants/Elimination.h"
#include "match/HudWidgets.h"
#include "match/MatchPhase.h"
#include "match/Roster.h"
#include "platform/core/Behaviours.h"

namespace game {

class MatchFlow;
class MatchControls;
class PlayerStat;
class Rewards;
struct CoinsEarned;
struct PointsEarned;

class MatchHud : public Behaviour, public CombatantListener {
public:
    void Wire(HudWidgets widgets);
    // The events the HUD shows: the match's phases, the rewards and the roster's changes.
    void Subscribe(MatchFlow& flow, Rewards& rewards, Roster& roster);

    // What each mode shows of the counters.
    void ShowTeamCounters(bool on);
    void ShowPointsCounters(bool on);
    void ShowCareerPoints(int points);
    void ShowRain(bool on);

    // A frame of the match on the ground.
    void ShowPhase(MatchPhase phase);
    void ShowTeamCounts(Roster::Counts counts);
    void ShowAutoAimWarning(bool on);
    void ShowInStorm(bool on);
    // The human is out: its place, and the spectating layer over the game-over screen (the
    // defeat panel only in the third-person view).
    bool DefeatShowing() const;
    bool GameOverShowing() const { return Showing(w_.gameOver); }
    void ShowHumanOut(int place);
    // The human is followed again while the defeat panel is up: back to the controls.
    void ShowBackInPlay(const Player& followed);
    // The end: the beam over the winner, the victory panel or the place, and no controls.
    void ShowGameOver(const Player& followed, bool won, int place);

    // The counters of the followed combatant and of the match.
    void ShowCounters();
    // The kill feed's row of an elimination; true when the player's own banner goes up too.
    bool ReportElimination(const Elimination& e);
    void AddFeedRow(const std::string& killer, const std::string& eliminated, int cause, const eng::Sprite& weaponIcon,
                    int team);
    void AddBanner(const std::string& killer, const std::string& eliminated, int cause);
    // Takes the oldest rows away at once until at most `rows` are up, and keeps to that.
    void ShowFeedRows(int rows);
    int FeedRowsShown() const { return w_.feedRowsShown; }
    Transform* Feed() const { return w_.feed.Get(); }
    Transform* Banners() const { return w_.banners.Get(); }
    GameObject* InGameScreen() const { return w_.inGame.Get(); }

    // The plates over the followed combatant's allies, handed out again whenever the roster or
    // whom the camera follows changes.
    void RefreshPlates();
    // Makes plates, switched off, until `count` exist: whichever team the camera comes to
    // follow, its plates are ready.
    void SparePlates(int count);
    PlayerStat* PlateOver(const Player& combatant) const;
    // A plate, spare or new, handed out over `ally`.
    PlayerStat* AddAllyPlate(Player& ally);
    // The plates handed out now, and those kept switched off for later.
    const std::vector<Ref<PlayerStat>>& Plates() const { return plates_; }
    const std::vector<Ref<PlayerStat>>& SparePlatesKept() const { return sparePlates_; }

    // The weapon bar shows the followed combatant's slots; its buttons act on them (an empty
    // slot does nothing).
    void RefreshWeaponIcons();
    void RefreshWeaponDetails();
    void ChangeWeapon(int slot);
    void RemoveWeapon(int slot);
    // The reload button: empties the held magazine so the timed reload starts.
    void ReloadWeapons();
    void ShowBars(float shield, float health);
    // A second's red glow at the screen's edges, when the followed combatant is the player's own.
    void FlashDamage();

    // What the combatants report.
    void Joined(Player& combatant) override;
    void FrameBegun(Player& combatant) override;
    void HealthChanged(Player& combatant, bool hurt) override;
    void SwitchedWeapon(Player& combatant) override;
    void DroppedWeapon(Player& combatant) override;
    void Fired(Player& combatant) override;
    void Landed(Player& combatant, bool inPod) override;
    void AutoAimTurned(Player& combatant, float yaw) override;
    void TouchFiring(Player& combatant, bool firing) override;
    void AimStickFiring(Player& combatant, bool firing) override;
    void ReloadFrame(Player& combatant, int slot) override;

private:
    Player* Followed() const;
    const Roster& roster() const;
    void ShowDefeat(bool on);
    void ShowCoins(const CoinsEarned& earned);
    void ShowPoints(const PointsEarned& earned);
    void ClosePopups();
    eng::Text* OpenPopup(GameObject* popup);
    // Takes the oldest rows of the feed away at once until at most `rows` are up.
    void TrimFeed(int rows);
    // One frame of the timed reload of `slot` (the followed human's empty magazine).
    void ReloadSlot(int slot);
    Routine DamageFlash();
    PlayerStat* MakePlate();
    // Keeps a plate over its combatant, held 30 pixels inside the screen.
    void KeepPlateOver(Vector3 at, PlayerStat& plate);

    HudWidgets w_;
    std::vector<Ref<PlayerStat>> plates_;
    // Plates made before and switched off, handed out again before a new one is made.
    std::vector<Ref<PlayerStat>> sparePlates_;
    std::vector<float> reloadFill_;
    std::string textScratch_;
    mutable Ref<Roster> roster_;
};

}  // namespace game
