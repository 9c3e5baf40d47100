/*
 * Generates vertex and index lists for simple shapes. Round shapes describe a profile as strips of
 * points and hand it to Lathe, which revolves them about +Y, while Box and PlaneGrid lay out their
 * vertices directly. Both routes end in Finish, which settles the winding and builds the Mesh, so
 * the index order chosen by a builder is free but its normals must be right. Points shared within
 * a strip shade smoothly, and separate strips meet in a hard edge.
 */
#include "platform/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/Mathf.h"

namespace eng::Primitives {

namespace {

constexpr float kPi = 3.14159265358979f;

// Puts every triangle's winding in agreement with its vertex normals, so that builders only
// have to get the normals right; triangles of no area (at the poles) are dropped.
MeshPtr Finish(std::vector<MeshVertex> v, std::vector<uint32_t> idx) {
    std::vector<uint32_t> out;
    out.reserve(idx.size());
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        uint32_t a = idx[i], b = idx[i + 1], c = idx[i + 2];
        Vector3 n = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
        // The squared length is compared, which saves a root. Vertices of a dropped triangle stay
        // in the list, so the other indices remain valid.
        if (glm::dot(n, n) < 1e-14f) continue;
        // Summing the three normals gives the side the triangle should face; exchanging two
        // corners reverses its winding without moving a vertex.
        if (glm::dot(n, v[a].normal + v[b].normal + v[c].normal) < 0.0f) std::swap(b, c);
        out.insert(out.end(), {a, b, c});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->Set(std::move(v), std::move(out));
    return mesh;
}

// A point of a profile revolved about +Y: radius, height and the 2D normal (outward, up).
struct ProfilePoint {
    float r, y, nr, ny;
};

// Revolves strips of profile points; consecutive points of a strip are joined by a band.
MeshPtr Lathe(const std::vector<std::vector<ProfilePoint>>& strips, int segments) {
    std::vector<MeshVertex> v;
    std::vector<uint32_t> idx;
    for (const auto& strip : strips) {
        const uint32_t base = static_cast<uint32_t>(v.size());
        const int n = static_cast<int>(strip.size());
        for (int i = 0; i < n; ++i) {
            // One vertex more than there are segments: the last repeats the first position but has
            // u = 1 instead of 0, so the texture does not run backwards across the seam.
            for (int s = 0; s <= segments; ++s) {
                float a = 2.0f * kPi * s / segments;
                float c = std::cos(a), sn = std::sin(a);
                MeshVertex mv;
                mv.position = {strip[i].r * c, strip[i].y, strip[i].r * sn};
                mv.normal = glm::normalize(Vector3{strip[i].nr * c, strip[i].ny, strip[i].nr * sn});
                mv.uv = {static_cast<float>(s) / segments, n > 1 ? static_cast<float>(i) / (n - 1) : 0.0f};
                v.push_back(mv);
            }
        }
        const uint32_t row = static_cast<uint32_t>(segments + 1);
        for (int i = 0; i + 1 < n; ++i)
            for (int s = 0; s < segments; ++s) {
                // With 3 segments a row holds 4 vertices, so the first quad of the first strip has
                // corners 0, 1, 4 and 5 and becomes the triangles 0, 1, 5 and 0, 5, 4.
                uint32_t a = base + i * row + s, b = a + 1, c = a + row, d = c + 1;
                idx.insert(idx.end(), {a, b, d, a, d, c});
            }
    }
    return Finish(std::move(v), std::move(idx));
}

}  // namespace

MeshPtr Box(Vector3 size) {
    const Vector3 h = size * 0.5f;
    std::vector<MeshVertex> v;
    std::vector<uint32_t> idx;
    const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& n : normals) {
        // Two axes spanning the face.
        Vector3 u = std::abs(n.y) > 0.5f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
        Vector3 w = glm::cross(n, u);
        // Each face gets its own four vertices, 24 in all, because a corner shared between faces
        // could hold only one normal.
        const uint32_t base = static_cast<uint32_t>(v.size());
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (auto& c : corners) {
            MeshVertex mv;
            // The sum has 1 or -1 on every axis, and the half size scales it to a corner. For size
            // {2, 4, 6}, the first corner of the +X face is {1, -1, -1} times {1, 2, 3}, or {1,
            // -2, -3}.
            mv.position = (n + u * c[0] + w * c[1]) * h;
            mv.normal = n;
            mv.uv = {(c[0] + 1) * 0.5f, (c[1] + 1) * 0.5f};
            v.push_back(mv);
        }
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return Finish(std::move(v), std::move(idx));
}

MeshPtr Sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    std::vector<ProfilePoint> p;
    for (int i = 0; i <= rings; ++i) {
        // Runs from the bottom pole to the top: 2 rings give -90, 0 and 90 degrees. On a sphere
        // the normal is the position's own direction, so the same sine and cosine serve both.
        float a = -kPi / 2 + kPi * i / rings;
        p.push_back({radius * std::cos(a), radius * std::sin(a), std::cos(a), std::sin(a)});
    }
    return Lathe({p}, segments);
}

MeshPtr Capsule(float radius, float height, int segments, int capRings) {
    segments = std::max(segments, 3);
    capRings = std::max(capRings, 1);
    // Distance from the middle to each cap's centre. Radius 0.5 and height 2 give 0.5, so the ends
    // lie at -1 and 1. A height below twice the radius gives 0, and the shape becomes a sphere.
    const float half = std::max(height * 0.5f - radius, 0.0f);
    std::vector<ProfilePoint> p;
    for (int i = 0; i <= capRings; ++i) {
        float a = -kPi / 2 + (kPi / 2) * i / capRings;
        p.push_back({radius * std::cos(a), -half + radius * std::sin(a), std::cos(a), std::sin(a)});
    }
    // The lower cap ended at its equator and this one starts at its own, so the band Lathe puts
    // between those two points is the straight wall. When both equators coincide, Finish drops
    // that band.
    for (int i = 0; i <= capRings; ++i) {
        float a = (kPi / 2) * i / capRings;
        p.push_back({radius * std::cos(a), half + radius * std::sin(a), std::cos(a), std::sin(a)});
    }
    return Lathe({p}, segments);
}

MeshPtr Cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    // Bottom, side and top are separate strips, so each rim is stored twice, once with a vertical
    // and once with a horizontal normal.
    return Lathe({{{0, -h, 0, -1}, {radius, -h, 0, -1}},
                  {{radius, -h, 1, 0}, {radius, h, 1, 0}},
                  {{radius, h, 0, 1}, {0, h, 0, 1}}},
                 segments);
}

MeshPtr Cone(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    // The side's normal leans up by the slope.
    Vector2 n = glm::normalize(Vector2{height, radius});
    // The apex is repeated for each segment with that segment's normal, so shading follows the
    // side all the way up.
    return Lathe({{{0, -h, 0, -1}, {radius, -h, 0, -1}}, {{radius, -h, n.x, n.y}, {0, h, n.x, n.y}}}, segments);
}

MeshPtr PlaneGrid(float width, float depth, int cellsX, int cellsZ) {
    cellsX = std::max(cellsX, 1);
    cellsZ = std::max(cellsZ, 1);
    std::vector<MeshVertex> v;
    std::vector<uint32_t> idx;
    for (int z = 0; z <= cellsZ; ++z)
        for (int x = 0; x <= cellsX; ++x) {
            MeshVertex mv;
            float u = static_cast<float>(x) / cellsX, w = static_cast<float>(z) / cellsZ;
            mv.position = {(u - 0.5f) * width, 0.0f, (w - 0.5f) * depth};
            mv.normal = {0, 1, 0};
            mv.uv = {u, w};
            v.push_back(mv);
        }
    // Ten cells need eleven vertices in a row, and stepping by this count reaches the same column
    // in the next row.
    const uint32_t row = static_cast<uint32_t>(cellsX + 1);
    for (int z = 0; z < cellsZ; ++z)
        for (int x = 0; x < cellsX; ++x) {
            uint32_t a = z * row + x, b = a + 1, c = a + row, d = c + 1;
            // These triangles wind downward as listed; Finish turns them to match the +Y normals.
            idx.insert(idx.end(), {a, b, d, a, d, c});
        }
    return Finish(std::move(v), std::move(idx));
}

MeshPtr RingWall(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    // A single strip without caps leaves both ends open.
    return Lathe({{{radius, 0.0f, 1, 0}, {radius, height, 1, 0}}}, segments);
}

}  // namespace eng::Primitives
