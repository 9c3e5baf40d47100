// A bot's navigation agent: a separate object that the bot places and steers by every frame.
#include "combatants/Player.h"
#include "platform/navigation/NavMeshAgent.h"

namespace game {

void Player::WakeAgent(Vector3 position) {
    if (TheAgent && !TheAgent->gameObject().activeSelf() && position.y < 3.0f) TheAgent->gameObject().SetActive(true);
}

}  // namespace game
