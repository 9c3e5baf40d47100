#pragma once
// The look of the models: every rigid part gets a mesh of its exact shape and a material of
// its colour, both shared by every part that has the same ones, so that twenty combatants
// made of the same pieces draw as a few instanced batches; a cloth gets a two-sided mesh
// that follows the simulation every frame.
#include <map>
#include <memory>
#include <tuple>

#include "content/models/PartShape.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace content {

class ModelLibrary {
public:
    // Visuals that draw into this library's shared meshes and materials. The library must
    // outlive the scene objects it dresses (keep it with the scene's content).
    RigVisuals Visuals();

    eng::MeshPtr MeshFor(const PartShape& shape);
    eng::MaterialPtr MaterialFor(eng::Color color, bool doubleSided = false);
    // Unlit light that adds up (glows, flashes), shared like the others but never one of them.
    eng::MaterialPtr GlowFor(eng::Color color);
    size_t meshCount() const { return meshes_.size(); }
    size_t materialCount() const { return materials_.size(); }

private:
    using MeshKey = std::tuple<int, int, int, int>;
    using MaterialKey = std::tuple<uint32_t, bool>;
    std::map<MeshKey, eng::MeshPtr> meshes_;
    std::map<MaterialKey, eng::MaterialPtr> materials_;
    std::map<uint32_t, eng::MaterialPtr> glows_;
};

}  // namespace content
