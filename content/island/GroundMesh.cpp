#include "content/island/GroundMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/core/VectorMath.h"

#include "content/island/FacetedMesh.h"
#include "platform/core/Mathf.h"

namespace content {

using eng::Color;
using eng::Vector3;

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kFacet = 7.0f;           // the size of a ground facet, metres
constexpr float kTownFacet = 2.5f;       // and within GroundColours::fineRadius
constexpr float kPatch = 4.0f;           // the side of a patch the ground is drawn in, metres
constexpr float kShoreDrop = 2.5f;       // drawn height of the shore face (the water hides the rest)
constexpr Vector3 kUp{0, 1, 0};

// A ring of points around the centre at angles 2 pi i / n.
using Ring = std::vector<Vector3>;

Color Tinted(Color base, uint32_t seed, uint32_t face, float spread) {
    float s = 1.0f - spread + 2.0f * spread * Hash01(seed, face);
    return {base.r * s, base.g * s, base.b * s, 1.0f};
}

// Triangles between two rings; the outer one has the same count as the inner one or twice it.
template <class Emit>
void Stitch(const Ring& inner, const Ring& outer, Emit&& emit) {
    const size_t n = inner.size(), m = outer.size();
    for (size_t j = 0; j < n; ++j) {
        const Vector3& a = inner[j];
        const Vector3& b = inner[(j + 1) % n];
        if (m == n) {
            emit(a, outer[j], outer[(j + 1) % m]);
            emit(a, outer[(j + 1) % m], b);
        } else {
            const Vector3& o0 = outer[2 * j];
            const Vector3& o1 = outer[2 * j + 1];
            const Vector3& o2 = outer[(2 * j + 2) % m];
            emit(a, o0, o1);
            emit(a, o1, b);
            emit(b, o1, o2);
        }
    }
}

Vector3 OnRing(float angle, float radius, float y) { return {radius * std::sin(angle), y, radius * std::cos(angle)}; }

}  // namespace

std::function<bool(eng::Vector2, float)> GroundTopHolds(const IslandGround& ground) {
    constexpr int n = kShoreSegments;
    const float step = kTwoPi / static_cast<float>(n);
    // Edge i runs between the shore points at angles i and i + 1 steps; no point of it is
    // nearer the centre than the nearer end's radius times cos(step / 2).
    std::vector<float> nearest(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        nearest[static_cast<size_t>(i)] = std::min(ground.ShoreRadius(step * static_cast<float>(i)),
                                                   ground.ShoreRadius(step * static_cast<float>((i + 1) % n))) *
                                          std::cos(0.5f * step);
    return [nearest = std::move(nearest), step](eng::Vector2 xz, float margin) {
        const float r = eng::Length(xz);
        // The edges the circle's angular span can reach, one more each side.
        const float half = margin >= r ? 0.5f * kTwoPi : std::asin(margin / r);
        const float a = std::atan2(xz.x, xz.y);
        const int first = static_cast<int>(std::floor((a - half) / step)) - 1;
        const int last = static_cast<int>(std::floor((a + half) / step)) + 1;
        for (int i = first; i <= std::min(last, first + n); ++i)
            if (r + margin > nearest[static_cast<size_t>(((i % n) + n) % n)]) return false;
        return true;
    };
}

GroundMeshes BuildGroundMeshes(const IslandGround& ground, const GroundColours& colours) {
    GroundMeshes out;
    const int n = kShoreSegments;
    auto angle = [&](int i, int count) { return kTwoPi * static_cast<float>(i) / static_cast<float>(count); };
    auto shore = [&](int i, int count) { return ground.ShoreRadius(angle(i, count)); };
    // The inner edge of the sand, exactly where IslandGround::OnBeach stops.
    const float beach = IslandGround::kBeachWidth * 1.05f;

    FacetedMesh top;
    uint32_t face = 0;
    auto solid = [&](Vector3 a, Vector3 b, Vector3 c) {
        const int base = static_cast<int>(out.colliderVertices.size());
        out.colliderVertices.insert(out.colliderVertices.end(), {a, b, c});
        out.colliderIndices.insert(out.colliderIndices.end(), {base, base + 1, base + 2});
    };
    auto grass = [&](Vector3 a, Vector3 b, Vector3 c) {
        const Vector3 mid = (a + b + c) / 3.0f;
        Color paint = colours.grass;
        float spread = 0.05f;
        if (colours.paint && colours.paint({mid.x, mid.z}, paint)) spread = 0.03f;
        top.Triangle(a, b, c, kUp, Tinted(paint, 31, face++, spread));
    };
    auto sand = [&](Vector3 a, Vector3 b, Vector3 c) {
        top.Triangle(a, b, c, kUp, Tinted(colours.sand, 32, face++, 0.035f));
    };

    // Grass: rings from the sand's inner edge inward, finer in the town, the point count
    // halving whenever the facets get much narrower than they are deep.
    const float innerEdge = shore(0, 1) - beach;  // only for the ring spacing
    auto facet = [&](float r) { return r < colours.fineRadius ? kTownFacet : kFacet; };
    std::vector<float> fractions;  // of the way from the centre to the sand, outermost first
    for (float r = innerEdge - facet(innerEdge); r > 0.75f * facet(r); r -= facet(r)) fractions.push_back(r / innerEdge);
    Ring outer;
    for (int i = 0; i < n; ++i) outer.push_back(OnRing(angle(i, n), shore(i, n) - beach, 0));
    const Ring beachEdge = outer;
    int count = n;
    for (size_t k = 0; k < fractions.size(); ++k) {
        const float t = fractions[k], size = facet(t * innerEdge);
        int next = count;
        // One halving per ring at most, so that neighbouring rings always stitch.
        if (next % 2 == 0 && next > 6 && kTwoPi * t * innerEdge / next < 0.6f * size) next /= 2;
        Ring ring;
        const uint32_t seed = static_cast<uint32_t>(k);
        for (int i = 0; i < next; ++i) {
            // Jitter along and across the ring, well short of what could fold a facet over.
            float a = angle(i, next) + (Hash01(41 + seed, i) - 0.5f) * 0.5f * kTwoPi / next;
            float r = t * (ground.ShoreRadius(a) - beach) + (Hash01(51 + seed, i) - 0.5f) * 0.45f * size;
            ring.push_back(OnRing(a, r, 0));
        }
        Stitch(ring, outer, grass);
        outer = std::move(ring);
        count = next;
    }
    for (int i = 0; i < count; ++i) grass(Vector3{0}, outer[i], outer[(i + 1) % count]);

    // Sand: two bands from the grass to the shore, the middle ring jittered along itself.
    Ring middle, rim;
    for (int i = 0; i < n; ++i) {
        float a = angle(i, n) + (Hash01(61, i) - 0.5f) * 0.4f * kTwoPi / n;
        middle.push_back(OnRing(a, ground.ShoreRadius(a) - 0.5f * beach, 0));
        rim.push_back(OnRing(angle(i, n), shore(i, n), 0));
    }
    Stitch(beachEdge, middle, sand);
    Stitch(middle, rim, sand);
    out.top = top.Build();
    // In patches: a view of the ground near a player draws and shadows only what is around.
    out.top->SplitIntoPatches(kPatch);

    // The solid top: the same flat ground to the same shore line, in a few large triangles.
    // Everyone standing on it sweeps against the triangles under them every step, so the fine
    // facets of the picture would cost many tests where a couple do. Rings of halving counts
    // come in from the shore; the last one is crossed by a strip, so no vertex gathers many
    // triangles (the storm's centre is often right at the middle).
    Ring coarse = rim;
    for (float f : {0.9f, 0.75f, 0.55f, 0.3f}) {
        const int next = static_cast<int>(coarse.size()) / 2;
        Ring ring;
        for (int i = 0; i < next; ++i) ring.push_back(OnRing(angle(i, next), f * shore(i, next), 0));
        Stitch(ring, coarse, solid);
        coarse = std::move(ring);
    }
    for (size_t l = 0, r = coarse.size() - 1, k = 0; l + 1 < r; ++k) {
        if (k % 2 == 0) {
            solid(coarse[l], coarse[l + 1], coarse[r]);
            ++l;
        } else {
            solid(coarse[l], coarse[r - 1], coarse[r]);
            --r;
        }
    }

    // The shore face (drawn to below the water; solid to the slab's bottom) and the shelf.
    FacetedMesh sea;
    const Color wet{colours.sand.r * 0.82f, colours.sand.g * 0.8f, colours.sand.b * 0.74f, 1};
    const Color shallow{colours.sand.r * 0.92f, colours.sand.g * 0.92f, colours.sand.b * 0.86f, 1};
    const Color deep{0.14f, 0.32f, 0.48f, 1};
    Ring shelfNear, shelfFar;
    for (int i = 0; i < n; ++i) {
        float a = angle(i, n), r = shore(i, n);
        shelfNear.push_back(OnRing(a, r + 14.0f + 6.0f * Hash01(71, i), -4.5f - 1.5f * Hash01(72, i)));
        shelfFar.push_back(OnRing(a, r + 55.0f, -14.0f));
    }
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const Vector3 a = rim[i], b = rim[j];
        const Vector3 outward = a + b;
        const Vector3 drop{0, -kShoreDrop, 0}, slab{0, -IslandGround::kThickness, 0};
        sea.Quad(a, b, b + drop, a + drop, Vector3{outward.x, 0, outward.z}, Tinted(wet, 81, i, 0.04f));
        solid(a, b, b + slab);
        solid(a, b + slab, a + slab);
        sea.Quad(a + drop, b + drop, shelfNear[j], shelfNear[i], kUp, Tinted(shallow, 82, i, 0.05f));
        sea.Quad(shelfNear[i], shelfNear[j], shelfFar[j], shelfFar[i], kUp, Tinted(eng::Lerp(shallow, deep, 0.6f), 83, i, 0.05f));
    }
    out.shore = sea.Build();
    out.shore->SplitIntoPatches(kPatch);

    // The sea: a coarse disc of rings, each facet a slightly different blue.
    FacetedMesh water;
    const float y = IslandGround::kWaterLevel;
    const float radii[] = {120, 200, 260, 330, 450, 700};
    const int segs = 48;
    Ring inner;
    for (int i = 0; i < segs; ++i) inner.push_back(OnRing(angle(i, segs), radii[0], y));
    uint32_t wave = 0;
    auto sheet = [&](Vector3 a, Vector3 b, Vector3 c) { water.Triangle(a, b, c, kUp, Tinted(colours.water, 91, wave++, 0.06f)); };
    for (int i = 0; i < segs; ++i) sheet(Vector3{0, y, 0}, inner[i], inner[(i + 1) % segs]);
    for (size_t k = 1; k < std::size(radii); ++k) {
        Ring ring;
        for (int i = 0; i < segs; ++i) {
            float a = angle(i, segs) + (k + 1 < std::size(radii) ? (Hash01(92 + k, i) - 0.5f) * 0.06f : 0.0f);
            ring.push_back(OnRing(a, radii[k], y));
        }
        Stitch(inner, ring, sheet);
        inner = std::move(ring);
    }
    out.water = water.Build();
    return out;
}

}  // namespace content
