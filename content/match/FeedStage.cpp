#include "content/match/FeedStage.h"

#include "combatants/Player.h"
#include "match/MatchFlow.h"
#include "platform/physics/CharacterController.h"
#include "storm/StormCircle.h"

namespace content {

using namespace eng;

namespace {

// The mover is off while the position is written, so the jump is a plain placement and not a move
// the controller has a part in.
void Put(game::Player& p, Vector3 at) {
    auto* mover = p.GetComponent<CharacterController>();
    if (mover) mover->SetEnabled(false);
    p.transform().SetPosition(at);
    if (mover) mover->SetEnabled(true);
}

}  // namespace

void FeedStage::Update() {
    const game::MatchFlow* match = Match.Get();
    if (!match || !match->Followed() || !match->Storm()) return;
    const size_t n = match->Roster().size();
    bool allDown = n > 1;
    for (const Ref<game::Player>& p : match->Roster()) allDown = allDown && p && p->Landed;
    if (!stormed_ && allDown) {
        stormed_ = true;
        most_ = n;
        CloseStorm();
    }
    if (stormed_ && !fell_ && n < most_) {
        fell_ = true;
        DropOne();
    }
}

// Tight around the player, with the first bot left outside it, wounded.
void FeedStage::CloseStorm() {
    const game::MatchFlow& match = *Match;
    game::StormCircle& storm = *match.Storm();
    const Vector3 here = match.Followed()->transform().position();
    storm.MovingCircle->SetPosition({here.x, 0.0f, here.z});
    storm.MovingCircle->SetLocalScale({stormSize, 1.0f, stormSize});
    storm.Calculate();  // the storm measures itself again and waits before it grows back
    for (const Ref<game::Player>& p : match.Roster())
        if (p && p->IsNpc) {
            p->Health = 1.0f;
            Put(*p, here + Vector3(-stormSize * 0.7f, 0.0f, 6.0f));
            return;
        }
}

// The last bot still standing drops through the ground.
void FeedStage::DropOne() {
    const std::vector<Ref<game::Player>>& inPlay = Match->Roster();
    for (auto it = inPlay.rbegin(); it != inPlay.rend(); ++it)
        if (game::Player* p = it->Get(); p && p->IsNpc && !p->OutsideCirlce) {
            const Vector3 at = p->transform().position();
            Put(*p, {at.x, -0.5f, at.z});
            return;
        }
}

}  // namespace content
