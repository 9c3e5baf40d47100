#pragma once
// Whether a combatant stands (at least partly) inside a camera's view: its character mover's
// bounds against the view's planes. Walls hide nobody.
namespace eng {
class Camera;
class GameObject;
}  // namespace eng

namespace game {

bool OnScreen(const eng::Camera* cam, const eng::GameObject& combatant);

}  // namespace game
