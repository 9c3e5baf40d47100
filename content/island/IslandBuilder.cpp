#include "content/island/IslandBuilder.h"

#include <cmath>
#include <memory>

#include "platform/core/VectorMath.h"

#include "content/island/GroundMesh.h"
#include "content/island/IslandLook.h"
#include "content/island/IslandPalette.h"
#include "content/island/PropMeshes.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"

namespace content {

using namespace eng;

namespace {

// Names for the objects in the scene; a value outside the enum falls through to "Prop".
const char* KindName(PropKind kind) {
    switch (kind) {
        case PropKind::Floor: return "Floor";
        case PropKind::Wall: return "Wall";
        case PropKind::Roof: return "Roof";
        case PropKind::Ramp: return "Ramp";
        case PropKind::MetalCrate: return "MetalCrate";
        case PropKind::ConcreteBlock: return "ConcreteBlock";
        case PropKind::Rock: return "Rock";
        case PropKind::TreeTrunk: return "TreeTrunk";
        case PropKind::TreeCrown: return "TreeCrown";
        case PropKind::Grass: return "Grass";
    }
    return "Prop";
}

// The triangles of a render mesh as a collider's shape (shared by every prop using the mesh).
std::shared_ptr<const TriangleMesh> SolidOf(const Mesh& mesh) {
    auto solid = std::make_shared<TriangleMesh>();
    for (const MeshVertex& v : mesh.vertices()) solid->vertices.push_back(v.position);
    for (uint32_t i : mesh.indices()) solid->indices.push_back(static_cast<int>(i));
    return solid;
}

// The town's square paved in light stone, and a trodden path out of every doorway (to the
// square from the doors that face it, a few steps from the others).
bool PaintTown(const IslandLayout& layout, Vector2 xz, Color& colour) {
    const auto& palette = IslandPalette();
    if (Length(xz) < layout.plazaRadius + 1.0f) {
        colour = Lerp(palette[kColourConcrete], palette[kColourSand], 0.35f);
        return true;
    }
    for (const IslandDoor& door : layout.doors) {
        const Vector2 at{door.position.x, door.position.z};
        const Vector2 out{std::sin(door.yaw * kDeg2Rad), std::cos(door.yaw * kDeg2Rad)}, side{out.y, -out.x};
        const bool facesSquare = Dot(out, -at) > 0;
        const float length = facesSquare ? Length(at) - layout.plazaRadius : 5.0f;
        const Vector2 d = xz - at;
        const float along = Dot(d, out), across = std::abs(Dot(d, side));
        if (along > -0.5f && along < length && across < 0.5f * door.width + 0.2f) {
            colour = Lerp(palette[kColourSand], palette[kColourTrunk], 0.3f);
            return true;
        }
    }
    return false;
}

GameObject& Piece(Scene& scene, const char* name, Transform* parent, MeshPtr mesh, MaterialPtr material, bool shadows) {
    GameObject& go = scene.CreateObject(name, parent);
    // The navigation build masks its colliders by this layer, so a piece put on another one would
    // drop out of the bots' mesh.
    go.layer = kIslandLayer;
    auto& r = go.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    r.castShadows = shadows;
    return go;
}

}  // namespace

IslandWorld BuildIslandWorld(Scene& scene, const IslandLayout& layout, const IslandLook& look) {
    IslandWorld world;
    const bool solid = scene.FindService<PhysicsWorld>() != nullptr;
    const auto& colours = IslandPalette();
    for (int i = 0; i < kIslandColourCount; ++i)
        world.palette.push_back(std::make_shared<Material>("Island" + std::to_string(i), colours[i]));
    // Blades of grass are single sheets, seen from both sides.
    world.palette[kColourGrassTuft]->doubleSided = true;

    GameObject& root = scene.CreateObject("Island");
    root.layer = kIslandLayer;
    world.root = &root;
    Transform* top = &root.transform();

    // The ground: one white material, the palette colours in the vertices.
    GroundColours paint{colours[kColourGrass], colours[kColourSand], colours[kColourWater]};
    paint.fineRadius = layout.townRadius + 10.0f;
    // The layout is captured by reference, so this function must not be kept beyond the call.
    paint.paint = [&](Vector2 xz, Color& c) { return PaintTown(layout, xz, c); };
    GroundMeshes g = BuildGroundMeshes(layout.ground, paint);
    world.groundMaterial = std::make_shared<Material>("IslandGround", Color{1.0f});
    GameObject& ground = Piece(scene, "Ground", top, g.top, world.groundMaterial, false);
    ground.tag = "Dirt";
    world.ground = &ground;
    if (solid) {
        auto shape = std::make_shared<TriangleMesh>();
        // Just the collider arrays are moved out of g; its shore and water meshes are still needed
        // further down.
        shape->vertices = std::move(g.colliderVertices);
        shape->indices = std::move(g.colliderIndices);
        MeshCollider& solidGround = ground.AddComponent<MeshCollider>();
        solidGround.mesh = std::move(shape);
        ++world.colliders;
        // Its top is level: movers on it need no sweeps against its triangles.
        const Vector3 at = ground.transform().position();
        // The test captures holds and at by value, so it does not lean on locals of this function.
        // The position is read once: moving the ground object later would leave the flat ground at
        // its old place.
        scene.Service<PhysicsWorld>().SetFlatGround(
            {Ref<Collider>(solidGround), at.y,
             [holds = GroundTopHolds(layout.ground), at](Vector2 xz, float margin) {
                 return holds(xz - Vector2{at.x, at.z}, margin);
             }});
    }
    Piece(scene, "Shore", top, g.shore, world.groundMaterial, false);

    world.waterMaterial = std::make_shared<Material>("IslandWater", colours[kColourWater]);
    world.waterMaterial->color.a = look.waterOpacity;
    world.waterMaterial->mode = Material::Mode::Transparent;
    world.water = &Piece(scene, "Water", top, g.water, world.waterMaterial, false);

    // The props: a scaled unit mesh each, and a collider for the solid ones.
    const PropMeshes meshes = PropMeshes::Make();
    const auto wedgeSolid = SolidOf(*meshes.wedge);
    std::array<std::shared_ptr<const TriangleMesh>, PropMeshes::kRockVariants> rockSolids;
    for (int i = 0; i < PropMeshes::kRockVariants; ++i) rockSolids[i] = SolidOf(*meshes.rocks[i]);

    GameObject& props = scene.CreateObject("Props", top);
    uint32_t index = 0;
    for (const IslandProp& p : layout.props) {
        // Spreads neighbouring indices over the variants. The product wraps at 32 bits before the
        // shift, so index 0 gives 0 and index 1 gives 20737779. It depends on the prop's place in
        // the list alone: the same layout repeats its rocks, but a prop inserted early changes
        // those after it.
        const uint32_t variant = index++ * 2654435761u >> 7;
        const bool shadows = p.kind != PropKind::Grass;
        // A negative palette index becomes a huge size_t in the cast, so at() throws for it just
        // as for one past the end.
        GameObject& go = Piece(scene, KindName(p.kind), &props.transform(), meshes.For(p.kind, p.shape, variant),
                               world.palette.at(static_cast<size_t>(p.palette)), shadows);
        go.transform().SetLocalPosition(p.position);
        go.transform().SetLocalRotation(Euler(0, p.yaw, 0));
        go.transform().SetLocalScale(p.size);
        go.tag = p.tag;
        ++world.propObjects;
        if (!p.collider || !solid) continue;
        // Rocks are picked by kind before the shapes are looked at: the layout leaves a rock's
        // shape at its default, and none of the shape branches would give it its own mesh.
        if (p.kind == PropKind::Rock) {
            // This has to be the variant that chose the drawn mesh, or a rock would be hit where
            // nothing is seen.
            go.AddComponent<MeshCollider>().mesh = rockSolids[variant % PropMeshes::kRockVariants];
        } else if (p.shape == PropShape::Wedge) {
            go.AddComponent<MeshCollider>().mesh = wedgeSolid;
        } else if (p.shape == PropShape::Cylinder) {
            // Upright, unit diameter and height before the object's scale (the trunk's size).
            auto& c = go.AddComponent<CapsuleCollider>();
            c.radius = 0.5f;
            c.height = 1.0f;
        } else {
            go.AddComponent<BoxCollider>();
        }
        ++world.colliders;
    }

    // These are copies, so the returned world keeps its places after the layout is gone.
    world.chests = layout.chests;
    world.barrels = layout.barrels;
    world.spawners = layout.spawners;
    world.tutorialSpawns = layout.tutorialSpawns;
    world.doors = layout.doors;
    return world;
}

}  // namespace content
