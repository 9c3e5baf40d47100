// The match as the lower layers see it: what weapons, coins, the storm, the ads controller
// and the camera rig ask of the manager, answered from its own state.
#include "combatants/Player.h"
#include "match/GameManager.h"
#include "presentation/MCamera.h"
#include "storm/StormCircle.h"

namespace game {

bool GameManager::IsFollowed(const GameObject& combatant) const {
    const Player* followed = TheP.Get();
    return followed && &followed->gameObject() == &combatant;
}

void GameManager::ShakeFollowCamera(float amount, float duration) {
    if (MCamera* cam = TheCam.Get()) cam->ShakeCam(amount, duration);
}

void GameManager::CoinCollected(int value, GameObject& collector) {
    // Only a combatant's collection pays.
    if (collector.GetComponent<Player>()) AddCoin(value);
}

void GameManager::PhaseSurvived(int reward) { OpenPopupPoints(reward, "Storm"); }


CameraSubject* GameManager::FollowedSubject() const { return TheP.Get(); }

}  // namespace game
