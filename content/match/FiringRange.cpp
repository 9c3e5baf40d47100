#include "content/match/FiringRange.h"

#include "combatants/Player.h"
#include "match/MatchFlow.h"
#include "presentation/MCamera.h"
#include "platform/core/Scene.h"
#include "platform/physics/CharacterController.h"

namespace content {

using namespace eng;

void RangeSetup::Update() {
    game::MatchFlow* match = Match.Get();
    if (!match || !match->Followed()) return;
    game::Player& me = *match->Followed();
    if (!placedPlayer_) {
        // No lobby: straight down onto the range.
        placedPlayer_ = true;
        me.transform().SetPosition(spot + Vector3(0, 60, 0));
        match->StartMatch();
        if (game::MCamera* cam = match->CameraRig()) cam->transform().SetPosition(spot + Vector3(0, 60, 0));
        return;
    }
    if (laidOut_) return;
    for (const Ref<game::Player>& p : match->Roster()) {
        if (p && p->IsNpc) p->StandStill = true;  // targets, not opponents
        if (p && !p->Landed) return;  // everyone down first, then the range is laid out
    }
    laidOut_ = true;
    Scene& s = scene();
    const Vector3 at = me.transform().position();
    // Four guns at the player's feet, taken one after another (the launcher first, so it is the
    // one in hand); the other kinds in a row ahead, then ammunition.
    static constexpr int kAtFeet[] = {5, 1, 3, 2};
    // Clear of the player's capsule and low enough that their landing counts as a landing.
    const Vector3 feet[] = {{0.9f, 0.3f, 0.9f}, {-0.9f, 0.3f, 0.9f}, {0.9f, 0.3f, -0.9f}, {-0.9f, 0.3f, -0.9f}};
    std::vector<bool> placed(weapons.size(), false);
    for (int i = 0; i < 4; ++i)
        if (static_cast<size_t>(kAtFeet[i]) < weapons.size()) {
            s.Instantiate(*weapons[kAtFeet[i]], at + feet[i], Quaternion{1, 0, 0, 0});
            placed[kAtFeet[i]] = true;
        }
    float x = -2.4f;
    for (size_t i = 0; i < weapons.size(); ++i)
        if (!placed[i]) {
            s.Instantiate(*weapons[i], at + Vector3(x, 0.3f, 3.5f), Quaternion{1, 0, 0, 0});
            x += 1.6f;
        }
    if (ammo)
        for (int i = 0; i < 4; ++i) s.Instantiate(*ammo, at + Vector3(-3.0f + 2.0f * i, 0.3f, 5.5f), Quaternion{1, 0, 0, 0});
    for (size_t i = 0; i < drinks.size() && i < 2; ++i)
        if (drinks[i]) s.Instantiate(*drinks[i], at + Vector3(i == 0 ? -5.0f : 5.0f, 0.3f, 5.5f), Quaternion{1, 0, 0, 0});
    // A cluster of barrels straight ahead, one bot right behind it.
    if (barrel)
        for (Vector3 d : {Vector3{-0.6f, 0, 9}, Vector3{0.6f, 0, 9.1f}, Vector3{0, 0, 10.1f}})
            s.Instantiate(*barrel, at + d, Quaternion{1, 0, 0, 0});
    if (chest) s.Instantiate(*chest, at + Vector3(4.0f, 0.5f, 0.0f), Euler(0, 270, 0));
    // The bots stand in a row downrange, facing the player.
    const Vector3 row[] = {{0.8f, 0, 11.2f}, {-4, 0, 8.5f}, {-2.5f, 0, 12.5f}, {3.5f, 0, 9}, {5.5f, 0, 12}};
    size_t k = 0;
    for (const Ref<game::Player>& p : match->Roster()) {
        if (!p || !p->IsNpc || k >= std::size(row)) continue;
        auto* mover = p->GetComponent<CharacterController>();
        if (mover) mover->SetEnabled(false);
        p->transform().SetPositionAndRotation(at + row[k++], Euler(0, 180, 0));
        if (mover) mover->SetEnabled(true);
    }
}

}  // namespace content
