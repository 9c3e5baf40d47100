/*
 * Caches meshes by shape and size and materials by colour, and wraps the lookups in the two hooks
 * that the rig builders call. A repeated request returns the same pointer, so editing a returned
 * mesh or material changes every part that uses it.
 */
#include "content/models/ModelVisuals.h"

#include <cmath>

#include "content/models/ClothMesh.h"
#include "platform/animation/Cloth.h"
#include "platform/core/GameObject.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

namespace content {

namespace {

// Rounding gives float sizes a stable key: 0.1301 and 0.1304 both become 130 and share the mesh
// built for whichever came first.
int Millimetres(float v) { return static_cast<int>(std::lround(v * 1000.0f)); }

}  // namespace

eng::MeshPtr ModelLibrary::MeshFor(const PartShape& s) {
    const MeshKey key{static_cast<int>(s.kind), Millimetres(s.size.x), Millimetres(s.size.y), Millimetres(s.size.z)};
    auto it = meshes_.find(key);
    if (it != meshes_.end()) return it->second;
    eng::MeshPtr m;
    switch (s.kind) {
        case ShapeKind::Box: m = eng::Primitives::Box(s.size); break;
        case ShapeKind::Sphere: m = eng::Primitives::Sphere(s.size.x * 0.5f, 12, 8); break;
        case ShapeKind::Capsule: m = eng::Primitives::Capsule(s.size.x * 0.5f, s.size.y, 10, 3); break;
        case ShapeKind::Cylinder: m = eng::Primitives::Cylinder(s.size.x * 0.5f, s.size.y, 12); break;
        case ShapeKind::Cone: m = eng::Primitives::Cone(s.size.x * 0.5f, s.size.y, 12); break;
    }
    meshes_.emplace(key, m);
    return m;
}

// Sidedness is part of the key, so a cape never turns a body part of the same colour two-sided.
eng::MaterialPtr ModelLibrary::MaterialFor(eng::Color color, bool doubleSided) {
    const MaterialKey key{eng::PackColor(color), doubleSided};
    auto it = materials_.find(key);
    if (it != materials_.end()) return it->second;
    auto m = std::make_shared<eng::Material>("Model", color);
    m->doubleSided = doubleSided;
    materials_.emplace(key, m);
    return m;
}

eng::MaterialPtr ModelLibrary::GlowFor(eng::Color color) {
    // A new colour inserts a null pointer here, and the reference lets the block below fill that
    // entry in place.
    eng::MaterialPtr& m = glows_[eng::PackColor(color)];
    if (!m) {
        m = std::make_shared<eng::Material>("Glow", color);
        m->mode = eng::Material::Mode::Additive;
        m->lit = false;
    }
    return m;
}

RigVisuals ModelLibrary::Visuals() {
    RigVisuals v;
    // Both hooks capture this library by pointer, so they must not be called after it is gone.
    v.part = [this](eng::GameObject& part, const PartShape& shape) {
        part.AddComponent<eng::MeshRenderer>(MeshFor(shape), MaterialFor(shape.color));
    };
    v.cloth = [this](eng::Cloth& cloth, eng::Color color) {
        eng::GameObject& go = cloth.gameObject();
        // ClothMesh comes first because the renderer is given the mesh it owns and later rewrites.
        ClothMesh& drawn = go.AddComponent<ClothMesh>();
        go.AddComponent<eng::MeshRenderer>(drawn.mesh, MaterialFor(color, true)).castShadows = true;
    };
    return v;
}

}  // namespace content
