// The HUD's kill feed and banners, the plates over the allies, and the popups of coins and
// points.
#include <algorithm>

#include "combatants/Player.h"
#include "match/KillTab.h"
#include "match/MatchHud.h"
#include "match/PlayerStat.h"
#include "match/Rewards.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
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

void MatchHud::ShowFeedRows(int rows) {
    w_.feedRowsShown = rows;
    TrimFeed(rows);
}

void MatchHud::TrimFeed(int rows) {
    Transform* holder = w_.feed.Get();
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

void MatchHud::AddFeedRow(const std::string& killer, const std::string& eliminated, int cause,
                          const eng::Sprite& weaponIcon, int team) {
    // Full: the oldest rows go now, not when their time is up.
    TrimFeed(std::max(1, w_.feedRowsShown) - 1);
    if (KillTab* row = SpawnRow(scene(), w_.feedRow, w_.feed.Get()))
        row->ShowDetails(killer, eliminated, cause, weaponIcon, team);
}

void MatchHud::AddBanner(const std::string& killer, const std::string& eliminated, int cause) {
    if (KillTab* banner = SpawnRow(scene(), w_.banner, w_.banners.Get())) banner->ShowPlayerDetails(killer, eliminated, cause);
}

bool MatchHud::ReportElimination(const Elimination& e) {
    const Player& victim = *e.eliminated;
    const std::string& own = victim.name();
    if (!e.killerName && victim.OutsideCirlce) {
        AddFeedRow("Lost in storm", own, KillTab::kStormCause, {}, 0);
        return false;
    }
    Player* by = e.by;
    if (!e.selfInflicted) {
        // A storm tick inside a weak hit's credit window keeps the hitter's name but no
        // hitter: the row then carries a team nobody is on.
        AddFeedRow(e.killerName.value_or(std::string{}), own, e.ammoType, e.weaponIcon, by ? by->Team : KillTab::kSelfTeam);
    } else {
        AddFeedRow("Suicide", own, e.ammoType, {}, KillTab::kSelfTeam);
    }
    const bool humanScored = e.killerName == Get(Prefs(), kPlayerName) && victim.IsNpc;
    const bool followedScored = by && Followed() == by && Get(Prefs(), kFirstPersonView) == 1;
    if (!humanScored && !followedScored) return false;
    AddBanner(by ? by->name() : e.killerName.value_or(std::string{}), own, e.ammoType);
    return true;
}

PlayerStat* MatchHud::MakePlate() {
    if (!w_.plate || !*w_.plate || !w_.plates) return nullptr;
    Transform& at = *w_.plates;
    GameObject& go = scene().Instantiate(*w_.plate, at.position(), Quaternion{1, 0, 0, 0}, &at);
    return go.GetComponent<PlayerStat>();
}

PlayerStat* MatchHud::PlateOver(const Player& combatant) const {
    for (const Ref<PlayerStat>& ref : plates_)
        if (PlayerStat* plate = ref.Get(); plate && plate->Over == &combatant) return plate;
    return nullptr;
}

PlayerStat* MatchHud::AddAllyPlate(Player& ally) {
    PlayerStat* plate = nullptr;
    while (!plate && !sparePlates_.empty()) {
        plate = sparePlates_.back().Get();
        sparePlates_.pop_back();
    }
    if (!plate) plate = MakePlate();
    if (!plate) return nullptr;
    plate->gameObject().SetActive(true);
    plate->Over = ally;
    plates_.emplace_back(plate);
    return plate;
}

void MatchHud::SparePlates(int count) {
    plates_.reserve(count);
    sparePlates_.reserve(count);
    for (int made = static_cast<int>(plates_.size() + sparePlates_.size()); made < count; ++made) {
        PlayerStat* plate = MakePlate();
        if (!plate) return;
        plate->gameObject().SetActive(false);
        sparePlates_.emplace_back(plate);
    }
}

void MatchHud::RefreshPlates() {
    // The plates are handed back and out again, not made anew: this runs at every elimination
    // and at every change of whom the camera follows, and a plate is a hundred allocations.
    for (const Ref<PlayerStat>& ref : plates_) {
        PlayerStat* plate = ref.Get();
        if (!plate) continue;
        plate->Over.Reset();
        plate->gameObject().SetActive(false);
        sparePlates_.push_back(ref);
    }
    plates_.clear();
    Player* followed = Followed();
    if (!followed) return;
    for (const Ref<Player>& entry : roster().InPlay()) {
        Player* e = entry.Get();
        if (!e || e == followed || e->Team != followed->Team) continue;
        if (PlayerStat* plate = AddAllyPlate(*e)) plate->UpdateDetails(*e, roster().PlayerTeam(), e->Team);
    }
}

void MatchHud::KeepPlateOver(Vector3 at, PlayerStat& plate) {
    // A plate destroyed by a rebuild earlier this frame is on its way out: leave it be.
    if (plate.gameObject().destroying()) return;
    const eng::Camera* cam = eng::Camera::main(scene());
    if (!cam) return;
    Vector3 p = cam->WorldToScreenPoint(at);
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
    plate.transform().SetPosition(p);
}

eng::Text* MatchHud::OpenPopup(GameObject* popup) {
    if (!popup) return nullptr;
    if (eng::Animator* anim = popup->GetComponent<eng::Animator>()) anim->Rebind();
    popup->SetActive(true);
    return popup->GetComponentInChildren<eng::Text>(true);
}

void MatchHud::ShowCoins(const CoinsEarned& earned) {
    if (eng::Text* text = OpenPopup(w_.coinPopup.Get())) {
        textScratch_.assign("+");
        textScratch_ += FormatN0(static_cast<int64_t>(earned.popupAmount));
        text->SetText(textScratch_);
    }
    if (w_.matchCoins) w_.matchCoins->SetText(FormatN0(static_cast<int64_t>(earned.matchCoins)));
    if (w_.coinSound) w_.coinSound->Play();
}

void MatchHud::ShowPoints(const PointsEarned& earned) {
    if (eng::Text* text = OpenPopup(w_.pointsPopup.Get())) {
        // The sign is this award's, the number the popup's running total ("+-1" is right).
        textScratch_.assign(earned.award > 0 ? "+" : "");
        textScratch_ += FormatN0(static_cast<int64_t>(earned.popupAmount));
        text->SetText(textScratch_);
    }
    if (w_.matchPoints) w_.matchPoints->SetText(FormatN0(static_cast<int64_t>(earned.matchPoints)));
    if (w_.pointsReason && earned.reason) w_.pointsReason->SetText(*earned.reason);
    ShowCareerPoints(earned.careerPoints);
}

void MatchHud::ClosePopups() {
    Show(w_.coinPopup, false);
    Show(w_.pointsPopup, false);
}

}  // namespace game
