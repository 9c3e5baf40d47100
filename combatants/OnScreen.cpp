#include "combatants/OnScreen.h"

#include "platform/core/Geometry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"

namespace game {

bool OnScreen(const eng::Camera* cam, const eng::GameObject& combatant) {
    if (!cam) return false;
    const eng::CharacterController* mover = combatant.GetComponent<eng::CharacterController>();
    if (!mover) return false;
    eng::Plane planes[6];
    cam->CalculateFrustumPlanes(planes);
    return eng::TestPlanesAABB(planes, 6, mover->bounds());
}

}  // namespace game
