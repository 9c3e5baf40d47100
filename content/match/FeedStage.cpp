#include "content/match/FeedStage.h"

#include "combatants/Player.h"
#include "match/GameManager.h"
#include "platform/physics/CharacterController.h"
#include "storm/StormCircle.h"

namespace content {

using namespace eng;

namespace {

void Put(game::Player& p, Vector3 at) {
    auto* mover = p.GetComponent<CharacterController>();
    if (mover) mover->SetEnabled(false);
    p.transform().SetPosition(at);
    if (mover) mover->SetEnabled(true);
}

}  // namespace

void FeedStage::Update() {
    game::GameManager* man = TheMan.Get();
    if (!man || !man->TheP || !man->TheCircle) return;
    const size_t n = man->ThePlayers.size();
    bool allDown = n > 1;
    for (const Ref<game::Player>& p : man->ThePlayers) allDown = allDown && p && p->locomotion().Landed();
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
    game::GameManager& man = *TheMan;
    game::StormCircle& storm = *man.TheCircle;
    const Vector3 here = man.TheP->transform().position();
    storm.MovingCircle->SetPosition({here.x, 0.0f, here.z});
    storm.MovingCircle->SetLocalScale({stormSize, 1.0f, stormSize});
    storm.Calculate();  // the storm measures itself again and waits before it grows back
    for (const Ref<game::Player>& p : man.ThePlayers)
        if (p && p->IsBot()) {
            p->vitals().SetHealth(1.0f);
            Put(*p, here + Vector3(-stormSize * 0.7f, 0.0f, 6.0f));
            return;
        }
}

// The last bot still standing drops through the ground.
void FeedStage::DropOne() {
    game::GameManager& man = *TheMan;
    for (auto it = man.ThePlayers.rbegin(); it != man.ThePlayers.rend(); ++it)
        if (game::Player* p = it->Get(); p && p->IsBot() && !p->vitals().OutsideStorm()) {
            const Vector3 at = p->transform().position();
            Put(*p, {at.x, -0.5f, at.z});
            return;
        }
}

}  // namespace content
