#include "content/island/FacetedMesh.h"

#include "platform/core/VectorMath.h"

namespace content {

using eng::Color;
using eng::Vector3;

float Hash01(uint32_t a, uint32_t b) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // The 24 bits kept fit a float exactly, so the largest result is 16777215/16777216 and never
    // rounds up to 1.
    return (h >> 8) * (1.0f / 16777216.0f);
}

void FacetedMesh::Triangle(Vector3 a, Vector3 b, Vector3 c, Vector3 outward, Color tint) {
    Vector3 n = eng::Cross(b - a, c - a);
    const float len = eng::Length(n);
    if (len < 1e-7f) return;
    n /= len;
    // The renderer's front is where cross(b - a, c - a) points (clockwise in a left-handed world).
    if (eng::Dot(n, outward) < 0.0f) {
        std::swap(b, c);
        n = -n;
    }
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    for (const Vector3& p : {a, b, c}) {
        eng::MeshVertex v;
        v.position = p;
        v.normal = n;
        // Planar mapping along the dominant axis, enough for a tiling texture.
        v.uv = std::abs(n.y) > 0.7f ? eng::Vector2{p.x, p.z} : eng::Vector2{p.x + p.z, p.y};
        v.color = tint;
        vertices_.push_back(v);
    }
    indices_.insert(indices_.end(), {base, base + 1, base + 2});
}

void FacetedMesh::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward, Color tint) {
    Triangle(a, b, c, outward, tint);
    Triangle(a, c, d, outward, tint);
}

void FacetedMesh::FitUnitBox() {
    if (vertices_.empty()) return;
    Vector3 lo = vertices_[0].position, hi = lo;
    for (const auto& v : vertices_) {
        lo = eng::Min(lo, v.position);
        hi = eng::Max(hi, v.position);
    }
    const Vector3 size = eng::Max(hi - lo, Vector3{1e-6f});
    const Vector3 mid = (lo + hi) * 0.5f;
    for (auto& v : vertices_) {
        v.position = (v.position - mid) / size;
        // Normals of a non-uniformly scaled surface scale by the inverse.
        v.normal = eng::Normalize(v.normal * size);
    }
}

eng::MeshPtr FacetedMesh::Build() const {
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->Set(vertices_, indices_);
    return mesh;
}

}  // namespace content
