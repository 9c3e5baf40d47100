#include "match/GameManager.h"

#include <iostream>
#include "match/Tutorial.h"

#include "combatants/Player.h"
#include "loot/CoinPool.h"
#include "loot/Collectible.h"
#include "weapons/BulletPool.h"
#include "weapons/Weapon.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Light.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "save/GameMode.h"
#include "save/SaveKeys.h"
#include "services/Connectivity.h"
#include "services/GAds.h"
#include "storm/StormCircle.h"

namespace game {

namespace {

// Takes out the first entry for item and keeps the order of the rest; an item that is not listed
// changes nothing.
template <class T>
void RemoveFirst(std::vector<Ref<T>>& list, T& item) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (*it == &item) {
            list.erase(it);
            // The erase has invalidated the iterator, so the walk must end here.
            return;
        }
}

}  // namespace

void GameManager::Awake() {
    SubscribeToEliminations();
    engine().screen().neverSleep = true;
    Time().targetFrameRate = 30;
    if (Get(Prefs(), kQuality) > 3) Show(RainDrop, true);

    if (Get(Prefs(), kTutorial) != 0) {
        IsTutorial = false;
        const GameModeRules& rules = RulesOf(StoredGameMode(Prefs()));
        if (rules.ranked) {
            Show(TeamNo, false);
            TouchSetup();
            // IsAndroid still holds its authored value here; setup sets it from the device below.
            if (IsAndroid && TheP) {
                TheP->locomotion().SetStickTurnRate(100);
                TheP->locomotion().SetTurnRate(100);
            }
            Show(PointsTotalObj, true);
            if (TotalPointsText) TotalPointsText->SetText(FormatN0(static_cast<int64_t>(Get(Prefs(), kTotalPoints))));
            TeamMate = 0;
        } else {
            TeamMate = rules.teamMates;
            Show(TeamNo, rules.teams);
            TouchSetup();
            Show(PointsTotalObj, false);
        }
    } else {
        Show(TeamNo, false);
        IsTutorial = true;
        Show(PointsTotalObj, false);
        TouchSetup();
    }

    Time().timeScale = 1.0f;
    IsAndroid = engine().screen().deviceType != DeviceType::Desktop;
    if (IsTutorial) {
        GameStarted = true;
        MaxPlayers = 3;
    }
    Spawn();
}

void GameManager::OnDestroy() { engine().screen().neverSleep = false; }

void GameManager::TouchSetup() {
    if (rightJoystick) rightJoystick->gameObject().SetActive(true);
    if (AutoShootObj) AutoShootObj->gameObject().SetActive(false);
    if (HumanControl* control = TheP ? TheP->human() : nullptr) control->SetAutoAim(false);
}

void GameManager::Update() {
    if (CoinPool* coins = GetComponent<CoinPool>()) coins->ManualUpdate();
    if (BulletPool* pool = GetComponent<BulletPool>()) pool->ManualUpdate();
    if (TheChecker) TheChecker->ManualUpdate();
    if (Input().GetKeyDown(KeyCode::Y)) OpenPopup();

    // The popups close together once their time has passed.
    if (popuptimestamp_ < Time().time()) {
        Show(Popup, false);
        Show(PopupPoints, false);
        Points_ = 0;
        BonusCoins_ = 0;
    }
    // The right mouse button takes a picture on a desktop, whatever the screenshot switch says.
    if (!IsAndroid && Input().GetMouseButtonDown(1)) SaveScreenshot();

    if (GameStarted) {
        Optimise();
        if (TheP && TheP->locomotion().Landed()) {
            TheInput();
            Show(InGameUI, true);
            Show(LobbyUI, false);
            if (TheSun) {
                const Color target = TheP->vitals().OutsideStorm() ? StormColor : NormalLight;
                TheSun->color = MoveTowards(TheSun->color, target, ColorSpeed * Time().deltaTime());
            }
        } else {
            Show(InGameUI, false);
            Show(LobbyUI, false);
        }
    } else {
        Show(InGameUI, false);
        Show(LobbyUI, true);
    }
}

void GameManager::Optimise() {
    // A combatant eliminated during the walk leaves the list at once; walk by index so the
    // next one is not skipped twice and nothing dangles.
    for (size_t i = 0; i < ThePlayers.size(); ++i) {
        Player* p = ThePlayers[i].Get();
        if (!p) continue;
        // A missing checker counts as no connection: the combatants stand still, and TheInput
        // holds the circle back in the same way.
        if (TheChecker && TheChecker->IsConnected) {
            p->ManualUpdate();
            // If the one at index 1 leaves, the next moves into 1, so i steps back to 0 and the
            // loop's increment returns to 1. At index 0 the unsigned step back wraps, and the
            // increment wraps it to 0 again.
            if (i < ThePlayers.size() && ThePlayers[i] != p) --i;  // p left the list
        }
    }
}

void GameManager::TheInput() {
    Player& p = *TheP;
    // The tutorial's behaviour is on exactly in it, and its step follows the match.
    if (Tutorial* tutorial = GetComponent<Tutorial>()) {
        tutorial->SetEnabled(IsTutorial);
        if (IsTutorial) tutorial->ManualUpdate();
    }
    if (LookEnemyImg) LookEnemyImg->SetInteractable(p.human() && p.human()->AutoAimTarget() && p.human()->AutoAimOn());

    // Teams left: the roster keeps allies next to each other, so counting changes of team
    // along it counts the teams. When the last ones fell together the list is empty: no team
    // is left to fight, so that is game over too (changes stays 0).
    int running = ThePlayers.empty() ? p.Team() : ThePlayers.front()->Team();
    int changes = 0, allies = 1, enemies = 0;
    for (const Ref<Player>& entry : ThePlayers) {
        Player* e = entry.Get();
        if (!e) continue;
        if (e->Team() != running) {
            running = e->Team();
            ++changes;
        }
        if (e->Team() == p.Team() && e != &p)
            ++allies;
        else if (e != &p)
            ++enemies;
    }
    if (PlayerTeamNo) PlayerTeamNo->SetText(std::to_string(allies));
    if (EnemTeamNo) EnemTeamNo->SetText(std::to_string(enemies));

    const bool failShowing = !Fail.empty() && Showing(Fail[0]);
    auto showFail = [&](bool on) {
        for (size_t i = 0; i < Fail.size() && i < 2; ++i) Show(Fail[i], on);
    };

    if (changes != 0) {
        if (!IsTutorial && TheChecker && TheChecker->IsConnected && !IsGameOver && TheCircle) TheCircle->ManualUpdate();
        if (p.IsBot() && !failShowing) {
            if (FailedText) FailedText->SetText("YOU PLACED #" + std::to_string(changes + 2));
            if (Get(Prefs(), kFirstPersonView) == 0) showFail(true);
            Show(ControlsUI, false);
            Show(NotDeadUI, true);
            Show(DeadUI, true);
            Show(GameOverUI, true);
            Show(WinnerObj, false);
            Show(Victory, false);
        }
        if (!p.IsBot() && failShowing) {
            if (PlayerNoText) PlayerNoText->SetText(std::to_string(ThePlayers.size()));
            if (SpectateElimsNoText) SpectateElimsNoText->SetText(std::to_string(p.KillCount()));
            UpdateHealth(p.vitals().Shield(), p.vitals().Health());
            if (NameText) NameText->SetText(p.name());
            showFail(false);
            Show(ControlsUI, true);
            Show(DeadUI, false);
            Show(NotDeadUI, true);
            Show(GameOverUI, false);
            if (ElimsNoText) ElimsNoText->SetText(std::to_string(p.KillCount()));
            Show(WinnerObj, false);
            Show(Victory, false);
        }
        Show(StormShow, p.vitals().OutsideStorm());
    } else {
        AutoShootPressed = false;
        if (!IsGameOver && SayGameOver) AnnounceGameOver();
        IsGameOver = true;
        if (!SlowM_) {
            Time().timeScale = 0.3f;
            SlowM_ = true;
            OpenPopupPoints(5, "Victory");
        }
        Time().timeScale = MoveTowards(Time().timeScale, 1.0f, ResetTimeSpeed * Time().deltaTime());
        if (WinnerObj) {
            const Vector3 at = p.transform().position();
            WinnerObj->transform().SetPosition({at.x, 0.0f, at.z});
            WinnerObj->SetActive(true);
        }
        Show(GameOverUI, true);
        if (ThePlayerTeam == p.Team()) {
            Show(Victory, true);
            StartCoroutine(OpenRate());
            showFail(false);
            if (ElimsNoText) ElimsNoText->SetText(std::to_string(p.KillCount()));
        } else {
            if (!failShowing) {
                if (FailedText) FailedText->SetText("YOU PLACED #" + std::to_string(changes + 2));
                if (Get(Prefs(), kFirstPersonView) == 0) showFail(true);
            }
            Show(Victory, false);
        }
        Show(ControlsUI, false);
    }

    if (!IsAndroid) {
        X = Input().GetAxis("Horizontal");
        V = Input().GetAxis("Vertical");
        MouseX = Input().GetAxis("Mouse X");
        MouseV = Input().GetAxis("Mouse Y");
    }
}

void GameManager::AnnounceGameOver() const {
    const Player* winner = ThePlayers.empty() ? nullptr : ThePlayers.front().Get();
    if (winner)
        std::cout << "Match over: winner team " << winner->Team() << " ("
                  << (winner->name().empty() ? std::string("an unnamed player") : winner->name()) << ")";
    else
        std::cout << "Match over: no one left standing";
    std::cout << " at frame " << Time().frameCount() << std::endl;
}

void GameManager::RestartGame() {
    StartCoroutine(eng::LoadBehindBar(engine(), 1, LoadOj, LoadSlider));
    if (GAds* ads = GetComponent<GAds>()) ads->ShowInterstitial();
}

void GameManager::OpenMenu() {
    // Without a menu scene the match simply goes on.
    static_cast<void>(engine().scenes().LoadScene(0));
}

void GameManager::FinishTutorial() {
    // Stored first, so the next start of the menu goes to the menu and its mode, not here.
    Set(Prefs(), kTutorial, 1);
    if (GAds* ads = GetComponent<GAds>()) ads->ShowInterstitial();
    OpenMenu();
}

// Adds to the current scale instead of replacing it: 0.3 with 0.5 gives 0.8, while 0.3 with 1
// stops at 1.
void GameManager::ChangeTimeScale(float Which) { Time().timeScale = Clamp(Time().timeScale + Which, 0.0f, 1.0f); }

void GameManager::SlowMo() { Time().timeScale = 0.3f; }

// Adding does not look for duplicates and removing takes out one entry, so each registration needs
// its own removal. A carried ammunition box keeps to this: GetAmmo takes it off the list before an
// elimination runs its Start again.
void GameManager::AddWeaponCollection(Weapon& w) { TheWeapons.emplace_back(&w); }
void GameManager::RemoveFromWeaponCollection(Weapon& w) { RemoveFirst(TheWeapons, w); }
void GameManager::AddCollectibleCollection(Collectible& c) { TheCollectibles.emplace_back(&c); }
void GameManager::RemoveFromCollectibleCollection(Collectible& c) { RemoveFirst(TheCollectibles, c); }
void GameManager::AddChestCollection(Collectible& c) { TheChests.emplace_back(&c); }
void GameManager::RemoveFromChestCollection(Collectible& c) { RemoveFirst(TheChests, c); }

}  // namespace game
