// The rewards side of the match manager: the kill feed and the banners, the allies' plates,
// and the points and coins with their popups. Every award is banked in the store the moment
// it is made (the store commits the frame's writes when the frame ends).
#include <algorithm>

#include "combatants/Player.h"
#include "match/GameManager.h"
#include "match/KillTab.h"
#include "match/PlayerStat.h"
#include "platform/core/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "save/GameMode.h"
#include "save/SaveKeys.h"

namespace game {

namespace {

// A copy of a row template under its holder, at the holder, last among its siblings.
KillTab* SpawnRow(Scene& scene, const Template* row, Transform* holder) {
    if (!row || !*row || !holder) return nullptr;
    GameObject& go = scene.Instantiate(*row, holder->position(), Quaternion{1, 0, 0, 0}, holder);
    go.transform().SetAsLastSibling();
    go.transform().SetLocalScale(Vector3{1.0f});
    return go.GetComponent<KillTab>();
}

constexpr float kPlateMargin = 30.0f;

}  // namespace

void GameManager::KeepFeedRows(int rows) {
    Transform* holder = ElimHolder.Get();
    if (!holder) return;
    int shown = 0;
    for (int i = 0; i < holder->childCount(); ++i) {
        const GameObject& row = holder->GetChild(i).gameObject();
        shown += row.activeSelf() && !row.destroying();
    }
    // The oldest are at the top: the newest come last.
    for (int i = 0; i < holder->childCount() && shown > rows; ++i) {
        GameObject& oldest = holder->GetChild(i).gameObject();
        if (!oldest.activeSelf() || oldest.destroying()) continue;
        oldest.SetActive(false);
        scene().Destroy(oldest);
        --shown;
    }
}

void GameManager::SpawnElimSow(const std::string& Killer, const std::string& Eliminated, int WhichWeapon,
                               const eng::Sprite& WeaponImg, int Team) {
    // Full: the oldest rows go now, not when their time is up.
    KeepFeedRows(std::max(1, FeedRowsShown) - 1);
    if (KillTab* row = SpawnRow(scene(), ElimSHow, ElimHolder.Get()))
        row->ShowDetails(Killer, Eliminated, WhichWeapon, WeaponImg, Team);
}

void GameManager::SpawnPlayerElimSow(const std::string& Killer, const std::string& Eliminated, int WhichWeapon) {
    if (KillTab* banner = SpawnRow(scene(), PlayerElimSHow, PlayerElimHolder.Get()))
        banner->ShowPlayerDetails(Killer, Eliminated, WhichWeapon);
    if (TheP && !TheP->IsBot() && !IsTutorial) OpenPopup();
}

PlayerStat* GameManager::MakePlate() {
    if (!ThePlayerStat || !*ThePlayerStat || !PlayerStatSpawnPos) return nullptr;
    Transform& at = *PlayerStatSpawnPos;
    GameObject& go = scene().Instantiate(*ThePlayerStat, at.position(), Quaternion{1, 0, 0, 0}, &at);
    return go.GetComponent<PlayerStat>();
}

PlayerStat* GameManager::PlateOver(const Player& combatant) const {
    for (const Ref<PlayerStat>& ref : ThePlayerStats)
        if (PlayerStat* plate = ref.Get(); plate && plate->Over == &combatant) return plate;
    return nullptr;
}

PlayerStat* GameManager::AddAllyPlate(Player& ally) {
    PlayerStat* plate = nullptr;
    while (!plate && !SparePlayerStats.empty()) {
        plate = SparePlayerStats.back().Get();
        SparePlayerStats.pop_back();
    }
    if (!plate) plate = MakePlate();
    if (!plate) return nullptr;
    plate->gameObject().SetActive(true);
    plate->Over = ally;
    ThePlayerStats.emplace_back(plate);
    return plate;
}

void GameManager::SparePlates(int count) {
    ThePlayerStats.reserve(count);
    SparePlayerStats.reserve(count);
    for (int made = static_cast<int>(ThePlayerStats.size() + SparePlayerStats.size()); made < count; ++made) {
        PlayerStat* plate = MakePlate();
        if (!plate) return;
        plate->gameObject().SetActive(false);
        SparePlayerStats.emplace_back(plate);
    }
}

void GameManager::RefreshStats() {
    // The plates are handed back and out again, not made anew: this runs at every elimination
    // and at every change of whom the camera follows, and a plate is a hundred allocations.
    for (const Ref<PlayerStat>& ref : ThePlayerStats) {
        PlayerStat* plate = ref.Get();
        if (!plate) continue;
        plate->Over.Reset();
        plate->gameObject().SetActive(false);
        SparePlayerStats.push_back(ref);
    }
    ThePlayerStats.clear();
    Player* followed = TheP.Get();
    if (!followed) return;
    for (const Ref<Player>& entry : ThePlayers) {
        Player* e = entry.Get();
        if (!e || e == followed || e->Team() != followed->Team()) continue;
        if (PlayerStat* plate = AddAllyPlate(*e)) plate->UpdateDetails(*e, ThePlayerTeam, e->Team());
    }
}

void GameManager::UpdateStatPos(Vector3 Pos, PlayerStat* TheStat) {
    // A plate destroyed by a rebuild earlier this frame is on its way out: leave it be.
    if (!TheStat || TheStat->gameObject().destroying()) return;
    const eng::Camera* cam = eng::Camera::main(scene());
    if (!cam) return;
    Vector3 p = cam->WorldToScreenPoint(Pos);
    const float w = static_cast<float>(engine().screen().width);
    const float h = static_cast<float>(engine().screen().height);
    // At most one edge holds it, in this order; a held plate sits at depth 0.
    if (p.x > w - kPlateMargin)
        p = {w - kPlateMargin, p.y, 0.0f};
    else if (p.x < kPlateMargin)
        p = {kPlateMargin, p.y, 0.0f};
    else if (p.y > h - kPlateMargin)
        p = {p.x, h - kPlateMargin, 0.0f};
    else if (p.y < kPlateMargin)
        p = {p.x, kPlateMargin, 0.0f};
    TheStat->transform().SetPosition(p);
}

eng::Text* GameManager::OpenPopupObject(GameObject* popup) {
    if (!popup) return nullptr;
    if (eng::Animator* anim = popup->GetComponent<eng::Animator>()) anim->Rebind();
    popup->SetActive(true);
    return popup->GetComponentInChildren<eng::Text>(true);
}

void GameManager::OpenPopupPoints(int HowMuch, const std::string& Desc) {
    if (!TheP || TheP->IsBot() || IsTutorial || !RulesOf(StoredGameMode(Prefs())).ranked) return;
    Points_ += HowMuch;
    TotalPoints += HowMuch;
    popuptimestamp_ = Time().time() + 4.0f;
    if (eng::Text* text = OpenPopupObject(PopupPoints.Get())) {
        // The sign is this award's, the number the popup's running total ("+-1" is right).
        textScratch_.assign(HowMuch > 0 ? "+" : "");
        textScratch_ += FormatN0(static_cast<int64_t>(Points_));
        text->SetText(textScratch_);
    }
    if (TotalPoints < 0) TotalPoints = 0;
    if (PointsText) PointsText->SetText(FormatN0(static_cast<int64_t>(TotalPoints)));
    PrefStore& store = Prefs();
    // Read, add and write in one go; the frame's end commits it.
    Set(store, kTotalPoints, Get(store, kTotalPoints) + HowMuch);
    if (DescPointsText) DescPointsText->SetText(Desc);
    if (Get(store, kTotalPoints) < 0) Set(store, kTotalPoints, 0);
    if (TotalPointsText) TotalPointsText->SetText(FormatN0(static_cast<int64_t>(Get(store, kTotalPoints))));
}

void GameManager::OpenPopup() {
    if (StoredGameMode(Prefs()) != GameMode::Solo) OpenPopupPoints(1, "Kill");
}

void GameManager::AddCoin(int HowMuch) {
    TotalBonusCoins += HowMuch;
    BonusCoins_ += HowMuch;
    popuptimestamp_ = Time().time() + 4.0f;
    if (eng::Text* text = OpenPopupObject(Popup.Get())) {
        textScratch_.assign("+");
        textScratch_ += FormatN0(static_cast<int64_t>(BonusCoins_));
        text->SetText(textScratch_);
    }
    PrefStore& store = Prefs();
    Set(store, kTotalMoney, Get(store, kTotalMoney) + HowMuch);
    if (TotalBonusCoinsText) TotalBonusCoinsText->SetText(FormatN0(static_cast<int64_t>(TotalBonusCoins)));
    if (CoinSound) CoinSound->Play();
}

}  // namespace game
