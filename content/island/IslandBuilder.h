#pragma once
// Turns the island as data (IslandLayout) into a world in a scene: the ground, its shore and
// the sea as meshes made from the shore outline, every prop as a scaled shared low-poly mesh
// with one shared material per palette colour (so the renderer draws each kind and colour
// in one instanced batch), and static colliders for the ground and every solid prop, tagged
// with the prop's surface ("Concrete", "Metal", "Dirt"; the ground is "Dirt"), on layer 0.
// Nothing is solid under the sea: whoever walks off the shore falls below height 0.
//
// Colliders are made only when the scene has a PhysicsWorld (InstallPhysics); without one
// the island is drawn only. Call it while building a scene; it adds one root object,
// "Island", with "Ground", "Shore", "Water" and "Props" under it, and does not add the sun
// (ApplyIslandLighting does, so the match can keep its own). A prop whose palette index is
// outside IslandPalette() is a broken layout: std::out_of_range is thrown.
#include <vector>

#include "content/island/IslandLayout.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"

namespace eng {
class Scene;
}

namespace content {

struct IslandLook;

struct IslandWorld {
    eng::Ref<eng::GameObject> root, ground, water;
    // One material per palette colour (IslandPalette order), shared by every prop of that
    // colour, and the white material of the ground whose vertex colours carry grass and sand.
    std::vector<eng::MaterialPtr> palette;
    eng::MaterialPtr groundMaterial, waterMaterial;
    // The named places, on the surfaces they stand on.
    std::vector<IslandPlace> chests, barrels, spawners, tutorialSpawns;
    std::vector<IslandDoor> doors;
    int propObjects = 0;
    int colliders = 0;
};

IslandWorld BuildIslandWorld(eng::Scene& scene, const IslandLayout& layout, const IslandLook& look);

// The layer every piece of the island is on; layer 12 stays free for what the camera's
// see-through ray should ignore.
inline constexpr int kIslandLayer = 0;

}  // namespace content
