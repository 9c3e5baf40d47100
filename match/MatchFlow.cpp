#include "match/MatchFlow.h"

#include <iostream>

#include "combatants/Player.h"
#include "frontend/Rate.h"
#include "loot/CoinPool.h"
#include "match/LootInPlay.h"
#include "match/LootScatter.h"
#include "match/MatchControls.h"
#include "match/MatchHud.h"
#include "match/MatchScreenshots.h"
#include "match/Rewards.h"
#include "match/Roster.h"
#include "match/SiblingPart.h"
#include "match/Tutorial.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/Light.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Slider.h"
#include "presentation/MCamera.h"
#include "save/GameMode.h"
#include "save/SaveKeys.h"
#include "services/Connectivity.h"
#include "services/GAds.h"
#include "storm/StormCircle.h"
#include "weapons/BulletPool.h"

namespace game {

namespace {

// The winner is first; the player's team, beaten by it, is second.
constexpr int kRunnerUp = 2;

}  // namespace

void MatchFlow::Wire(const Setup& setup) {
    checker_ = setup.connectivity;
    storm_ = setup.storm;
    sun_ = setup.sun;
    clearLight_ = setup.clearLight;
    stormLight_ = setup.stormLight;
    announceGameOver_ = setup.announceGameOver;
}

void MatchFlow::SetCameraRig(MCamera& rig) { camera_ = rig; }

void MatchFlow::SetLoadingScreen(Ref<GameObject> screen, Ref<eng::Slider> bar) {
    loadingScreen_ = screen;
    loadingBar_ = bar;
}

game::Roster& MatchFlow::roster() const { return SiblingPart(*this, roster_); }
Rewards& MatchFlow::rewards() const { return SiblingPart(*this, rewards_); }
MatchHud& MatchFlow::hud() const { return SiblingPart(*this, hud_); }
MatchControls& MatchFlow::controls() const { return SiblingPart(*this, controls_); }
LootInPlay& MatchFlow::loot() const { return SiblingPart(*this, loot_); }

void MatchFlow::Awake() {
    reports_.Wire(roster(), rewards(), *this, hud());
    hud().Subscribe(*this, rewards(), roster());
    SubscribeToEliminations();
    engine().screen().neverSleep = true;
    Time().targetFrameRate = 30;
    if (Get(Prefs(), kQuality) > 3) hud().ShowRain(true);
    SetUpForMode();
    timeScale_.Normal(Time());
    controls().DetectDevice();
    if (tutorial_) {
        started_ = true;
        roster().LimitPlayers(3);
    }
    PutInLootAndBots();
}

void MatchFlow::OnDestroy() { engine().screen().neverSleep = false; }

void MatchFlow::SetUpForMode() {
    Player* human = roster().Followed();
    if (Get(Prefs(), kTutorial) == 0) {
        tutorial_ = true;
        hud().ShowTeamCounters(false);
        hud().ShowPointsCounters(false);
        controls().SetUpSticks(human);
        return;
    }
    tutorial_ = false;
    const GameModeRules& rules = RulesOf(StoredGameMode(Prefs()));
    if (rules.ranked) {
        hud().ShowTeamCounters(false);
        controls().SetUpSticks(human);
        // The controls still say what the scene authored here; the device decides after.
        if (controls().TouchControls() && human) {
            human->rotationSpeed = 100;
            human->rotateSpeed = 100;
        }
        hud().ShowPointsCounters(true);
        hud().ShowCareerPoints(Get(Prefs(), kTotalPoints));
        humanTeam_ = 0;
    } else {
        humanTeam_ = rules.teamMates;
        hud().ShowTeamCounters(rules.teams);
        controls().SetUpSticks(human);
        hud().ShowPointsCounters(false);
    }
}

void MatchFlow::PutInLootAndBots() {
    storm_->Calculate();
    const float radius = storm_->RadiusTarget;
    if (!tutorial_)
        if (LootScatter* scatter = GetComponent<LootScatter>()) scatter->Scatter(radius);
    roster().Spawn({tutorial_, humanTeam_, radius, GetComponent<Tutorial>()});
    // Whoever the camera comes to follow, a plate for each of its allies is ready.
    if (!tutorial_) hud().SparePlates(roster().MaxPlayers() - 1);
}

void MatchFlow::Update() {
    if (CoinPool* coins = GetComponent<CoinPool>()) coins->ManualUpdate();
    if (BulletPool* pool = GetComponent<BulletPool>()) pool->ManualUpdate();
    if (checker_) checker_->ManualUpdate();
    if (Input().GetKeyDown(KeyCode::Y)) rewards().AwardEliminationPoint();
    rewards().ClosePopupsWhenDue();
    // The right mouse button takes a picture on a desktop, whatever the screenshot switch says.
    if (!controls().TouchControls() && Input().GetMouseButtonDown(1))
        if (MatchScreenshots* shots = GetComponent<MatchScreenshots>()) shots->SaveScreenshot();

    if (!started_) {
        Lobby();
        return;
    }
    if (Connected()) roster().UpdateCombatants();
    Player* followed = roster().Followed();
    if (!followed || !followed->Landed) {
        Drop();
        return;
    }
    OnTheGround(*followed);
    ShowPhase(over_ ? MatchPhase::Over : MatchPhase::Playing);
    TintSun();
}

void MatchFlow::Lobby() { ShowPhase(MatchPhase::Lobby); }

void MatchFlow::Drop() { ShowPhase(MatchPhase::Drop); }

void MatchFlow::OnTheGround(Player& followed) {
    StepTutorial();
    hud().ShowAutoAimWarning(followed.TheAttacker && followed.AutoAim);
    const int teamsLeft = roster().TeamsLeft();
    hud().ShowTeamCounts(roster().AroundOf(followed));
    if (teamsLeft > 1)
        Fight(followed, teamsLeft);
    else
        GameOver(followed);
    controls().ReadDesktopAxes();
}

void MatchFlow::Fight(Player& followed, int teamsLeft) {
    if (StormMoves()) storm_->ManualUpdate();
    // Every team still in has placed above the human's.
    if (followed.IsNpc)
        hud().ShowHumanOut(teamsLeft + 1);
    else
        hud().ShowBackInPlay(followed);
    hud().ShowInStorm(followed.OutsideCirlce);
}

void MatchFlow::GameOver(Player& followed) {
    controls().AutoShootUp();
    if (!over_ && announceGameOver_) AnnounceGameOver();
    over_ = true;
    if (timeScale_.StartSlowMotion(Time())) rewards().AwardPoints(5, "Victory");
    timeScale_.EaseBackToNormal(Time());
    const bool won = roster().PlayerTeam() == followed.Team;
    hud().ShowGameOver(followed, won, kRunnerUp);
    if (won) StartCoroutine(RatingCountdown());
}

void MatchFlow::ShowPhase(MatchPhase phase) {
    if (phase_ == phase) return;
    phase_ = phase;
    phaseChanged_.Invoke(phase);
}

void MatchFlow::StepTutorial() {
    // The tutorial's behaviour is on exactly in it, and its step follows the match.
    if (Tutorial* tutorial = GetComponent<Tutorial>()) {
        tutorial->SetEnabled(tutorial_);
        if (tutorial_) tutorial->ManualUpdate();
    }
}

bool MatchFlow::Connected() const { return checker_ && checker_->IsConnected; }

bool MatchFlow::StormMoves() const { return !tutorial_ && Connected() && !over_ && storm_; }

void MatchFlow::TintSun() {
    Player* followed = roster().Followed();
    if (!sun_ || !followed) return;
    const Color target = followed->OutsideCirlce ? stormLight_ : clearLight_;
    sun_->color = MoveTowards(sun_->color, target, tintSpeed_ * Time().deltaTime());
}

Routine MatchFlow::RatingCountdown() {
    co_await Seconds{5.0};
    if (!tutorial_)
        if (Rate* rate = GetComponent<Rate>()) rate->OpenRate();
}

void MatchFlow::AnnounceGameOver() const {
    const std::vector<Ref<Player>>& left = roster().InPlay();
    const Player* winner = left.empty() ? nullptr : left.front().Get();
    if (winner)
        std::cout << "Match over: winner team " << winner->Team << " ("
                  << (winner->name().empty() ? std::string("an unnamed player") : winner->name()) << ")";
    else
        std::cout << "Match over: no one left standing";
    std::cout << " at frame " << Time().frameCount() << std::endl;
}

void MatchFlow::RestartGame() {
    StartCoroutine(eng::LoadBehindBar(engine(), 1, loadingScreen_, loadingBar_));
    if (GAds* ads = GetComponent<GAds>()) ads->ShowInterstitial();
}

void MatchFlow::OpenMenu() {
    // Without a menu scene the match simply goes on.
    static_cast<void>(engine().scenes().LoadScene(0));
}

void MatchFlow::FinishTutorial() {
    // Stored first, so the next start of the menu goes to the menu and its mode, not here.
    Set(Prefs(), kTutorial, 1);
    if (GAds* ads = GetComponent<GAds>()) ads->ShowInterstitial();
    OpenMenu();
}

const std::vector<Ref<Player>>& MatchFlow::Roster() const { return roster().InPlay(); }
const std::vector<Ref<Weapon>>& MatchFlow::WeaponsInPlay() const { return loot().Weapons(); }
const std::vector<Ref<Collectible>>& MatchFlow::PickUpsInPlay() const { return loot().PickUps(); }
const std::vector<Ref<Collectible>>& MatchFlow::ChestsInPlay() const { return loot().Chests(); }
StormCircle* MatchFlow::Storm() const { return storm_.Get(); }
MCamera* MatchFlow::CameraRig() const { return camera_.Get(); }
Player* MatchFlow::Followed() const { return roster().Followed(); }
bool MatchFlow::TouchDevice() const { return controls().TouchControls(); }
const std::vector<std::string>& MatchFlow::BotNames() const { return roster().BotNames(); }
ControlInputs MatchFlow::Controls() const { return controls().Inputs(); }
CameraSubject* MatchFlow::FollowedSubject() const { return roster().Followed(); }
bool MatchFlow::GameOverShowing() const { return hud().GameOverShowing(); }

}  // namespace game
