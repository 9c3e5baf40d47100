#pragma once
// The menu scene (build index 0): the beach stage with the turning previews, and the menu's
// screens (the main panel, the game modes with their cards, the two shops, the name dialog,
// the settings, the black screen and the loading bar), wired into the Menu behaviour.
namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace content {

void RegisterMenuScene(eng::Engine& engine);
void BuildMenu(eng::Scene& scene);

}  // namespace content
