/*
 * Flattens a scene's colliders into plain arrays and derives a 64-bit key from them. Collect walks
 * the objects under each root, filters the colliders and appends their triangles to shared arrays,
 * with a solid box for those that are not meshes. Hash then runs over the settings and those
 * arrays in stored order, so the same colliders met in another order can give another key.
 */
#include "platform/navigation/NavGeometry.h"

#include <cstring>

#include "platform/core/Scene.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace eng {

namespace {

// Tests each object's own flag up to the root, and an object being destroyed anywhere on the way
// switches off everything below it.
bool ChainSwitchedOn(const GameObject& go) {
    for (const Transform* t = &go.transform(); t; t = t->parent())
        if (!t->gameObject().activeSelf() || t->gameObject().destroying()) return false;
    return true;
}

// FNV-1a, 64 bits: stable across runs and machines, which the cache needs.
struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void Add(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) {
            h ^= p[i];
            h *= 1099511628211ull;
        }
    }
};

}  // namespace

NavGeometry NavGeometry::Collect(const Scene& scene, const NavMeshBuildSettings& settings) {
    NavGeometry g;
    std::vector<Collider*> colliders;
    std::vector<Vector3> verts;
    std::vector<int> tris;
    for (GameObject* root : scene.rootObjects()) {
        root->GetComponentsInChildren<Collider>(colliders, true);
        for (Collider* c : colliders) {
            const GameObject& go = c->gameObject();
            if (!c->enabled() || c->isTrigger || dynamic_cast<CharacterController*>(c)) continue;
            if (!(LayerBit(go.layer) & settings.layerMask) || go.GetComponent<Rigidbody>()) continue;
            if (!ChainSwitchedOn(go)) continue;
            verts.clear();
            tris.clear();
            c->AppendTriangles(go.transform().localToWorldMatrix(), verts, tris);
            // Taken before this collider's vertices go in, because its indices count from its own
            // first vertex: with 24 floats stored, base is 8 and index 2 becomes 10.
            const int base = static_cast<int>(g.vertices.size() / 3);
            for (const Vector3& v : verts) g.vertices.insert(g.vertices.end(), {v.x, v.y, v.z});
            for (int i : tris) g.triangles.push_back(base + i);
            if (!dynamic_cast<MeshCollider*>(c)) {
                const Bounds b = c->LocalBounds();
                // The box stays in local axes with the inverse matrix beside it, so a rotated
                // collider is not swollen to a world-aligned box.
                g.volumes.push_back({go.transform().worldToLocalMatrix(), b.min(), b.max()});
            }
        }
    }
    return g;
}

uint64_t NavGeometry::Hash(const NavMeshBuildSettings& s) const {
    Fnv f;
    const float settings[] = {s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlope, s.cellSize, s.cellHeight};
    f.Add(settings, sizeof(settings));
    f.Add(&s.layerMask, sizeof(s.layerMask));
    // The lengths go in ahead of the contents, so the same bytes divided differently between the
    // arrays do not feed the hash the same input.
    const uint64_t counts[] = {vertices.size(), triangles.size(), volumes.size()};
    f.Add(counts, sizeof(counts));
    f.Add(vertices.data(), vertices.size() * sizeof(float));
    f.Add(triangles.data(), triangles.size() * sizeof(int));
    for (const NavVolume& v : volumes) {
        // Members are added one at a time, so padding in the struct could never reach the key.
        f.Add(&v.worldToLocal[0][0], sizeof(float) * 16);
        f.Add(&v.min.x, sizeof(float) * 3);
        f.Add(&v.max.x, sizeof(float) * 3);
    }
    return f.h;
}

}  // namespace eng
