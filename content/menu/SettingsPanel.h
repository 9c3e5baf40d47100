#pragma once
// The settings panel as both scenes show it: a small button in the top right corner that
// opens it, and the panel itself with the quality levels, the volume, the four switches and
// the developer section (in a match also the way home to the menu).
#include <memory>

#include "platform/core/MathTypes.h"

namespace eng {
class GameObject;
class Material;
class Scene;
}  // namespace eng

namespace game {
class Settings;
}

namespace content {

// Builds the panel under `root`, a screen canvas's root object, for the scene `root` is in
// (the menu is build index 0, a match 1). The panel starts closed. Its button sits in the top
// right corner, `button` from it (the match keeps that corner for its map).
game::Settings& BuildSettingsPanel(eng::GameObject& root, eng::Vector2 button = {-24, -24});

// Gives the panels of `scene` the world they restyle: `world` is the material the world's
// ground is drawn with; the normal look is its look as authored, the zombie look a dark and
// sickly one.
void GiveWorldLook(eng::Scene& scene, const std::shared_ptr<eng::Material>& world);

}  // namespace content
