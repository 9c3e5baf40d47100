#include "content/island/PropMeshes.h"

#include <algorithm>
#include <cmath>
#include "platform/core/VectorMath.h"
#include <map>
#include <vector>

#include "content/island/FacetedMesh.h"
#include "platform/render/Primitives.h"

namespace content {

using eng::Color;
using eng::Vector3;

namespace {

constexpr float kTwoPi = 6.2831853f;

// A shade of white for a face: the material gives the colour, this a slight variation.
Color Shade(uint32_t seed, uint32_t face, float spread) {
    // A spread of 0.06 maps a hash of 0 to 0.94 and one of 0.5 to exactly 1, so faces vary to both
    // sides of the material's colour.
    float s = 1.0f - spread + 2.0f * spread * Hash01(seed, face);
    return {s, s, s, 1.0f};
}

eng::MeshPtr Prism(int segments) {
    FacetedMesh m;
    std::vector<Vector3> ring;
    for (int i = 0; i < segments; ++i) {
        // With eight segments the half step turns flat sides, not edges, toward the axes. The ring
        // then reaches only 0.5 * sin(67.5 degrees) = 0.462 along them, which FitUnitBox makes up.
        float a = kTwoPi * (i + 0.5f) / segments;
        ring.push_back({0.5f * std::sin(a), 0, 0.5f * std::cos(a)});
    }
    const Vector3 up{0, 0.5f, 0};
    for (int i = 0; i < segments; ++i) {
        Vector3 a = ring[i], b = ring[(i + 1) % segments];
        // The sum of two neighbouring corners points from the axis through the middle of the side
        // between them.
        Vector3 out = a + b;
        m.Quad(a - up, b - up, b + up, a + up, out, Shade(11, i, 0.06f));
        m.Triangle(up, a + up, b + up, {0, 1, 0});
        m.Triangle(-up, a - up, b - up, {0, -1, 0});
    }
    m.FitUnitBox();
    return m.Build();
}

// The corners are already at plus and minus 0.5, so no FitUnitBox is needed.
eng::MeshPtr Wedge() {
    FacetedMesh m;
    // Corners of the unit box: low end at z = -0.5 on the floor, high end at z = +0.5.
    const Vector3 l0{-0.5f, -0.5f, -0.5f}, r0{0.5f, -0.5f, -0.5f};
    const Vector3 l1{-0.5f, -0.5f, 0.5f}, r1{0.5f, -0.5f, 0.5f};
    const Vector3 lt{-0.5f, 0.5f, 0.5f}, rt{0.5f, 0.5f, 0.5f};
    m.Quad(l0, r0, rt, lt, {0, 1, -1});   // the slope
    m.Quad(l1, r1, rt, lt, {0, 0, 1});    // the high end
    m.Quad(l0, r0, r1, l1, {0, -1, 0});   // underneath
    // Both side triangles list their corners in the same order; the last argument alone tells
    // which way each faces.
    m.Triangle(l0, l1, lt, {-1, 0, 0});
    m.Triangle(r0, r1, rt, {1, 0, 0});
    return m.Build();
}

// A sphere of 80 faces (an icosahedron split once), pushed in and out per vertex.
std::vector<std::array<Vector3, 3>> Blob(uint32_t seed, float bumps) {
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<Vector3> v = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                              {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    std::vector<std::array<int, 3>> faces = {{0, 11, 5}, {0, 5, 1}, {0, 1, 7}, {0, 7, 10}, {0, 10, 11},
                                             {1, 5, 9}, {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                             {3, 9, 4}, {3, 4, 2}, {3, 2, 6}, {3, 6, 8}, {3, 8, 9},
                                             {4, 9, 5}, {2, 4, 11}, {6, 2, 10}, {8, 6, 7}, {9, 8, 1}};
    for (auto& p : v) p = eng::Normalize(p);
    std::map<std::pair<int, int>, int> mid;
    auto middle = [&](int a, int b) {
        auto key = std::minmax(a, b);
        auto it = mid.find(key);
        if (it != mid.end()) return it->second;
        v.push_back(eng::Normalize(v[a] + v[b]));
        return mid[key] = static_cast<int>(v.size()) - 1;
    };
    std::vector<std::array<int, 3>> split;
    for (const auto& f : faces) {
        int ab = middle(f[0], f[1]), bc = middle(f[1], f[2]), ca = middle(f[2], f[0]);
        split.push_back({f[0], ab, ca});
        split.push_back({f[1], bc, ab});
        split.push_back({f[2], ca, bc});
        split.push_back({ab, bc, ca});
    }
    for (size_t i = 0; i < v.size(); ++i) v[i] *= 1.0f + bumps * (2.0f * Hash01(seed, static_cast<uint32_t>(i)) - 1.0f);
    std::vector<std::array<Vector3, 3>> out;
    for (const auto& f : split) out.push_back({v[f[0]], v[f[1]], v[f[2]]});
    return out;
}

// A boulder: a lumpy blob with its underside cut flat where it sits on the ground.
eng::MeshPtr Rock(uint32_t seed) {
    FacetedMesh m;
    uint32_t face = 0;
    for (auto tri : Blob(seed, 0.22f)) {
        // Vertices below the cut move straight up onto it, so triangles wholly below it end up
        // flat.
        for (Vector3& p : tri) p.y = std::max(p.y, -0.45f);
        m.Triangle(tri[0], tri[1], tri[2], tri[0] + tri[1] + tri[2], Shade(seed, face++, 0.08f));
    }
    m.FitUnitBox();
    return m.Build();
}

// A round crown of leaves, a little flatter underneath.
eng::MeshPtr Crown(uint32_t seed) {
    FacetedMesh m;
    uint32_t face = 0;
    for (auto tri : Blob(seed, 0.12f)) {
        for (Vector3& p : tri)
            if (p.y < 0) p.y *= 0.6f;
        Vector3 c = tri[0] + tri[1] + tri[2];
        // Faces toward the sky a touch lighter, as leaves catch more light on top.
        Color shade = Shade(seed, face++, 0.07f);
        float lift = 0.06f * eng::Normalize(c).y;
        shade += Color{lift, lift, lift, 0};
        m.Triangle(tri[0], tri[1], tri[2], c, shade);
    }
    m.FitUnitBox();
    return m.Build();
}

// A tuft of seven blades leaning out from the middle (drawn double-sided).
eng::MeshPtr Grass() {
    FacetedMesh m;
    constexpr int kBlades = 7;
    for (int i = 0; i < kBlades; ++i) {
        // The hash turns a blade by at most 0.3 of a step, so the blades keep their order around
        // the tuft.
        float a = kTwoPi * (i + 0.3f * Hash01(21, i)) / kBlades;
        Vector3 out{std::sin(a), 0, std::cos(a)}, side{out.z, 0, -out.x};
        float lean = 0.15f + 0.25f * Hash01(22, i), height = 0.7f + 0.3f * Hash01(23, i);
        Vector3 base = out * 0.08f;
        Vector3 tip = out * (0.1f + lean) + Vector3{0, height, 0};
        m.Triangle(base - side * 0.09f, base + side * 0.09f, tip, out + Vector3{0, 0.6f, 0}, Shade(24, i, 0.1f));
    }
    m.FitUnitBox();
    return m.Build();
}

}  // namespace

PropMeshes PropMeshes::Make() {
    PropMeshes p;
    p.box = eng::Primitives::Box(Vector3{1.0f});
    p.prism = Prism(8);
    p.wedge = Wedge();
    p.grass = Grass();
    for (int i = 0; i < kRockVariants; ++i) p.rocks[i] = Rock(101 + i);
    for (int i = 0; i < kCrownVariants; ++i) p.crowns[i] = Crown(201 + i);
    return p;
}

// Rocks, crowns and grass go by kind whatever their shape; the other kinds go by shape. The
// remainder keeps a large variant in range: 7 picks rocks[1], since 7 % 3 = 1.
const eng::MeshPtr& PropMeshes::For(PropKind kind, PropShape shape, uint32_t variant) const {
    switch (kind) {
        case PropKind::Rock: return rocks[variant % kRockVariants];
        case PropKind::TreeCrown: return crowns[variant % kCrownVariants];
        case PropKind::Grass: return grass;
        default: break;
    }
    if (shape == PropShape::Wedge) return wedge;
    if (shape == PropShape::Cylinder) return prism;
    return box;
}

}  // namespace content
