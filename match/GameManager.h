#pragma once
// The match manager: it owns a match. It reads the stored game mode when the match scene is
// made, populates the arena, and from then on its frame update is the heartbeat of the match:
// it advances the watchdog and every combatant itself (they have no frame update of their
// own), then the match-state logic (TheInput), the HUD state and the sun's tint. Every other
// behaviour of the match finds it on the object tagged "GameController". It is the arena its
// combatants read and report to, and it answers their eliminations (EliminationSubscribers.cpp).
#include <string>
#include <vector>

#include "combatants/Arena.h"
#include "loot/CoinListener.h"
#include "loot/LootRegistry.h"
#include "platform/core/Behaviours.h"
#include "platform/ui/Sprite.h"
#include "platform/core/Template.h"
#include "presentation/ShownMatch.h"
#include "services/AdRewards.h"
#include "storm/StormListener.h"

namespace eng {
class Button;
class Canvas;
class Image;
class Joystick;
class Light;
class Slider;
class Text;
class AudioSource;
}  // namespace eng

namespace game {

class Collectible;
class Connectivity;
class MCamera;
class Player;
class PlayerStat;
class StormCircle;
class Weapon;

class GameManager : public Arena,
                    public CombatantListener,
                    public LootRegistry,
                    public CoinListener,
                    public StormListener,
                    public AdRewards,
                    public ShownMatch {
public:
    int ThePlayerTeam = 0;
    int TeamMate = 0;
    bool IsTutorial = false;
    std::vector<std::string> PlayerNames;
    std::vector<Ref<Weapon>> TheWeapons;
    std::vector<Ref<Collectible>> TheCollectibles;
    std::vector<Ref<Collectible>> TheChests;
    // Every combatant still in the match, in the order they registered.
    std::vector<Ref<Player>> ThePlayers;
    float X = 0, V = 0, MouseX = 0, MouseV = 0;
    bool IsAndroid = false;
    Ref<eng::Joystick> leftJoystick;
    Ref<eng::Joystick> rightJoystick;
    Ref<eng::Image> RightLookJoy;
    eng::Sprite LookSprite;
    eng::Sprite ShootSprite;
    std::vector<Ref<eng::Button>> WeaponBtns;
    std::vector<Ref<eng::Image>> WeaponIcons;
    // The followed combatant: the human until it is out, then whoever is spectated.
    Ref<Player> TheP;
    std::vector<Ref<GameObject>> RemoveBtns;
    std::vector<Ref<eng::Text>> AmmoText;
    std::vector<Ref<eng::Image>> ReloadImg;
    std::vector<Ref<eng::Image>> BulletType;
    std::vector<eng::Sprite> AmmoImgs;
    Ref<eng::Slider> ShieldSlider;
    Ref<eng::Slider> HealthSlider;
    Ref<GameObject> InGameUI;
    Ref<GameObject> ControlsUI;
    Ref<GameObject> DeadUI;
    Ref<GameObject> NotDeadUI;
    Ref<StormCircle> TheCircle;
    const Template* NpcPrefs = nullptr;
    int MaxPlayers = 20;
    int MaxWeapons = 20;
    int MaxConsumable = 20;
    std::vector<const Template*> Weapons;
    std::vector<const Template*> Consumables;
    Ref<GameObject> GameOverUI;
    Ref<GameObject> LobbyUI;
    Ref<GameObject> Victory;
    std::vector<Ref<GameObject>> Fail;
    Ref<eng::Text> FailedText;
    Ref<eng::Text> PlayerNoText;
    Ref<eng::Text> ElimsNoText;
    Ref<eng::Text> SpectateElimsNoText;
    Ref<eng::Text> NameText;
    Ref<Transform> ElimHolder;
    // The most feed rows up at once: a new one beyond it takes the oldest's place at once, so
    // the feed keeps to the room its screen leaves it.
    int FeedRowsShown = 6;
    Ref<Transform> PlayerElimHolder;
    const Template* ElimSHow = nullptr;
    const Template* PlayerElimSHow = nullptr;
    Ref<GameObject> WinnerObj;
    Ref<GameObject> StormShow;
    bool GameStarted = false;
    Ref<MCamera> TheCam;
    Ref<eng::Light> TheSun;
    Color NormalLight{1, 1, 1, 1};
    Color StormColor{1, 0.5f, 0.8f, 1};
    float ColorSpeed = 10.0f;
    bool AutoShootPressed = false;
    Ref<eng::Button> AutoShootObj;
    Ref<Transform> LookEnemyObj;
    Ref<eng::Button> LookEnemyImg;
    Ref<GameObject> DamageUI;
    Ref<eng::Button> ShootIndicator;
    float ResetTimeSpeed = 2.0f;
    Ref<GameObject> LoadOj;
    Ref<eng::Slider> LoadSlider;
    eng::Sprite NoWeaponSprite;
    Ref<GameObject> Popup;
    int TotalBonusCoins = 0;
    Ref<eng::Text> TotalBonusCoinsText;
    Ref<Connectivity> TheChecker;
    Ref<GameObject> PointsTotalObj;
    Ref<GameObject> PopupPoints;
    int TotalPoints = 0;
    Ref<eng::Text> TotalPointsText;
    Ref<eng::Text> PointsText;
    Ref<eng::Text> DescPointsText;
    Ref<GameObject> RainDrop;
    const Template* ThePlayerStat = nullptr;
    std::vector<Ref<PlayerStat>> ThePlayerStats;
    // Plates made before and switched off, handed out again before a new one is made.
    std::vector<Ref<PlayerStat>> SparePlayerStats;
    Ref<Transform> PlayerStatSpawnPos;
    const Template* LocPointer = nullptr;
    Ref<GameObject> LocPointerParent;
    bool IsGameOver = false;
    Ref<GameObject> TeamNo;
    Ref<eng::Text> PlayerTeamNo;
    Ref<eng::Text> EnemTeamNo;
    Ref<eng::AudioSource> CoinSound;
    // The interface layer that match screenshots without the interface switch off (the HUD).
    Ref<eng::Canvas> InterfaceLayer;

    // Setup runs when the controller object is created.
    void Awake() override;
    void Update() override;
    // The match is over for this scene: the screen may sleep again.
    void OnDestroy() override;

    void Optimise();
    void TheInput();
    void RestartGame();
    void OpenMenu();
    // The tutorial's finish button: the tutorial is done for good, and the menu opens.
    void FinishTutorial();
    void ChangeTimeScale(float Which);
    void SlowMo();

    // Roster: populating the match and choosing whom to follow.
    void AssignNewPlayer(Transform& Prev, bool Killed, int PrevTeam);

    // The combat HUD: it shows the followed combatant and never polls; weapons, loot, buttons
    // and what the combatants report call these when something changes.
    void RefreshWeaponIcons() override;
    void RefreshWeaponDetails() override;
    // Slot and drop buttons; empty slots do nothing.
    void ChangeWeapon(int Which);
    void RemoveWeapon(int Which);
    // One frame of the timed reload of slot Which (the followed human's empty magazine).
    void ReloadWeapon(int Which);
    // The reload button: empties the held magazine so the timed reload starts.
    void ReloadWeapons();
    void UpdateHealth(float Shield, float Health);
    void UpdateDetails();
    void AutoShootDown();
    void AutoShootUp();
    void ShootIndicatorShow(bool Which);
    void ChangeSprite(bool ISShoot);
    void LookEnemyHelper(float Angle);
    void ActivateDamageUI();

    // Eliminations and rewards: the kill feed, the banners of the player's own eliminations,
    // the allies' plates, and the points and coins with their popups, banked in the store at
    // once.
    void SpawnElimSow(const std::string& Killer, const std::string& Eliminated, int WhichWeapon,
                      const eng::Sprite& WeaponImg, int Team);
    void SpawnPlayerElimSow(const std::string& Killer, const std::string& Eliminated, int WhichWeapon);
    // Takes the oldest rows of the kill feed away at once until at most `rows` are up.
    void KeepFeedRows(int rows);
    void RefreshStats();
    // Keeps a plate over its combatant, held 30 pixels inside the screen; an absent plate is
    // left alone.
    void UpdateStatPos(Vector3 Pos, PlayerStat* TheStat);
    // Points are earned in ranked solo only, outside the tutorial, while the player is in.
    void OpenPopupPoints(int HowMuch, const std::string& Desc);
    void OpenPopup();
    void AddCoin(int HowMuch) override;

    // Screenshots of the match, numbered with every other screenshot: with the interface at
    // twice the size on a phone (the screen's on a desktop), or without it ("ScreenshotPicCanvas")
    // at twice the size, the interface then hidden for two real seconds.
    void SaveScreenshot();
    // The HUD's screenshot button: only while the player has switched screenshots on.
    void CaptureScreenshot();
    Routine TakeScreenshot();
    Routine TakeScreenshotNoCanvas();
    // Started on every frame of a won match's victory screen: five game seconds later the
    // rating prompt on this object gets its one chance (never in the tutorial).
    Routine OpenRate();

    // Registries of loot in play. Remove takes the first equal entry; an absent one changes nothing.
    void AddWeaponCollection(Weapon& w) override;
    void RemoveFromWeaponCollection(Weapon& w) override;
    void AddCollectibleCollection(Collectible& c) override;
    void RemoveFromCollectibleCollection(Collectible& c) override;
    void AddChestCollection(Collectible& c) override;
    void RemoveFromChestCollection(Collectible& c) override;

    // The match as the lower layers ask after it (GameManagerRoles.cpp): the followed
    // combatant and its camera for the weapons, the coins collected, the storm's phases, a
    // rewarded video's coins, and what the camera rig and the island's dressing show.
    bool IsFollowed(const GameObject& combatant) const override;
    void ShakeFollowCamera(float amount, float duration) override;
    void CoinCollected(int value, GameObject& collector) override;
    void PhaseSurvived(int reward) override;
    int MatchCoins() const override { return TotalBonusCoins; }
    bool IsTutorialMatch() const override { return IsTutorial; }
    bool MatchStarted() const override { return GameStarted; }
    void StartMatch() override { GameStarted = true; }
    bool GameOverShowing() const override { return Showing(GameOverUI); }
    CameraSubject* FollowedSubject() const override;

    bool SlowM() const { return SlowM_; }

    // The plate over this combatant, or null.
    PlayerStat* PlateOver(const Player& combatant) const;

    // What its combatants read of the match.
    const std::vector<Ref<Player>>& Roster() const override { return ThePlayers; }
    const std::vector<Ref<Weapon>>& WeaponsInPlay() const override { return TheWeapons; }
    const std::vector<Ref<Collectible>>& PickUpsInPlay() const override { return TheCollectibles; }
    const std::vector<Ref<Collectible>>& ChestsInPlay() const override { return TheChests; }
    StormCircle* Storm() const override;
    MCamera* CameraRig() const override;
    Player* Followed() const override;
    bool InTutorial() const override { return IsTutorial; }
    bool Over() const override { return IsGameOver; }
    bool TouchDevice() const override { return IsAndroid; }
    const std::vector<std::string>& BotNames() const override { return PlayerNames; }
    ControlInputs Controls() const override;
    CombatantListener& Listener() override { return *this; }

    // What its combatants report: the roster, the HUD and the plates follow.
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
    // The match's answers to an elimination, subscribed in their order at setup.
    void SubscribeToEliminations();
    void LeaveRoster(const Elimination& e);
    void SpectateAfter(const Elimination& e);
    void DropCoin(const Elimination& e);
    void KillScreenshot(const Elimination& e);
    void ReportElimination(const Elimination& e);
    void BreakForAd(const Elimination& e);

    void Spawn();
    void AddAllyMarker(Vector3 at);
    PlayerStat* AddAllyPlate(Player& ally);
    PlayerStat* MakePlate();
    // Makes plates, switched off, until `count` exist: whichever team the camera comes to
    // follow, its plates are ready.
    void SparePlates(int count);
    // Restarts a popup's animation and shows it; its text is the popup's first text.
    eng::Text* OpenPopupObject(GameObject* popup);
    void TouchSetup();
    Routine DamageFlash();
    void SetBarText(eng::Slider* bar, float value);
    // One line on standard output when the match ends, so that a script running matches
    // headless can tell a match that ended from one cut off by --frames.
    void AnnounceGameOver() const;

public:
    // Says on standard output when the match is over (for scripts watching a run); a run that
    // reports its matches itself (--simulate) turns it off.
    bool SayGameOver = true;

    bool SlowM_ = false;
    float popuptimestamp_ = 0.0f;
    int BonusCoins_ = 0;
    int Points_ = 0;
    std::string textScratch_;
    std::vector<float> reloadFill_;
};

}  // namespace game
