#include "content/match/FiringRange.h"

#include "combatants/Player.h"
#include "match/GameManager.h"
#include "presentation/MCamera.h"
#include "platform/core/Scene.h"
#include "platform/physics/CharacterController.h"

namespace content {

using namespace eng;

void RangeSetup::Update() {
    game::GameManager* man = TheMan.Get();
    if (!man || !man->TheP) return;
    game::Player& me = *man->TheP;
    if (!placedPlayer_) {
        // No lobby: straight down onto the range.
        placedPlayer_ = true;
        me.transform().SetPosition(spot + Vector3(0, 60, 0));
        man->GameStarted = true;
        if (man->TheCam) man->TheCam->transform().SetPosition(spot + Vector3(0, 60, 0));
        return;
    }
    if (laidOut_) return;
    for (const Ref<game::Player>& p : man->ThePlayers)
        if (p && !p->Landed) return;  // everyone down first, then the range is laid out
    laidOut_ = true;
    Scene& s = scene();
    const Vector3 at = me.transform().position();
    for (size_t i = 0; i < weapons.size(); ++i)
        s.Instantiate(*weapons[i], at + Vector3(-5.25f + 1.5f * static_cast<float>(i), 1.0f, 3.0f), Quaternion{1, 0, 0, 0});
    if (ammo)
        for (int i = 0; i < 4; ++i) s.Instantiate(*ammo, at + Vector3(-3.0f + 2.0f * i, 1.0f, 5.0f), Quaternion{1, 0, 0, 0});
    if (barrel)
        for (Vector3 d : {Vector3{-6, 0, 9}, Vector3{-5, 0, 10.2f}, Vector3{-6.2f, 0, 11.3f}})
            s.Instantiate(*barrel, at + d, Quaternion{1, 0, 0, 0});
    if (chest) s.Instantiate(*chest, at + Vector3(7, 0.5f, 6), Euler(0, 200, 0));
    // The bots stand in a row downrange, facing the player.
    int k = 0;
    for (const Ref<game::Player>& p : man->ThePlayers) {
        if (!p || !p->IsNpc) continue;
        auto* mover = p->GetComponent<CharacterController>();
        if (mover) mover->SetEnabled(false);
        p->transform().SetPositionAndRotation(at + Vector3(-4.0f + 3.0f * static_cast<float>(k++), 0.0f, 13.0f),
                                              Euler(0, 180, 0));
        if (mover) mover->SetEnabled(true);
    }
}

}  // namespace content
