#include "platform/render/RenderQueue.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/TrailRenderer.h"

namespace eng {

namespace {

// An empty index list counts as no mesh at all. Code past this test dereferences mesh and material
// without checking again.
bool Drawable(const MeshRenderer& r) { return r.mesh && r.sharedMaterial && !r.mesh->indices().empty(); }

// Material 3 with mesh 7 gives 0x0000000300000007, which sorts before anything of material 4. The
// mask stops a wide mesh id from spilling into the material half.
uint64_t SortKey(const MeshRenderer& r) {
    // Material first (it changes the most state), then mesh.
    return (static_cast<uint64_t>(r.sharedMaterial->id()) << 32) | (r.mesh->id() & 0xffffffffu);
}

}  // namespace

// Sorts the items in place, then walks runs of equal keys, i at the start of a run and j moving to
// its end: keys 5, 5, 9 give batches of 2 and 1. A run's matrices lie side by side from
// firstInstance, so one instanced draw can cover them. The first item lends its mesh and material
// to the whole run; when the key is the mesh alone, that material is just the one that happened to
// sort first.
void RenderQueue::Batch(std::vector<Keyed>& items, std::vector<Matrix4>& outInstances,
                        std::vector<Bounds>* outBounds, std::vector<MeshBatch>& outBatches, const Vector3* eye) {
    std::sort(items.begin(), items.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    for (size_t i = 0; i < items.size();) {
        const MeshRenderer& first = *items[i].renderer;
        MeshBatch b{first.mesh.get(), first.sharedMaterial.get(), static_cast<uint32_t>(outInstances.size()), 0};
        // Close to the largest float, so the first instance replaces it. Without an eye it stays
        // there, and nothing sorts those batches by reach.
        b.reach = 3.4e38f;
        size_t j = i;
        for (; j < items.size() && items[j].key == items[i].key; ++j) {
            outInstances.push_back(items[j].renderer->transform().localToWorldMatrix());
            const Bounds& w = items[j].renderer->worldBounds();
            if (outBounds) outBounds->push_back(w);
            if (eye) {
                // Distance to the centre plus the half diagonal is never less than the distance to
                // the farthest corner: a centre 10 away with extents (3, 4, 0) gives 15. The
                // smallest value in the run wins, so one near instance pulls the whole batch
                // forward.
                b.reach = std::min(b.reach, glm::length(w.center - *eye) + glm::length(w.extents));
            }
        }
        b.count = static_cast<uint32_t>(j - i);
        outBatches.push_back(b);
        i = j;
    }
}

void RenderQueue::Build(const RenderWorld& world, const CameraView& view, RenderStats& stats) {
    // The shadow lists are not cleared here: they keep the previous camera's casters until
    // BuildShadowCasters runs.
    instances.clear();
    opaque.clear();
    blended.clear();
    effectVertices.clear();
    sortBuffer_.clear();
    patched_.clear();
    instanceBounds_.clear();

    for (const MeshRenderer* r : world.meshRenderers) {
        if (!Drawable(*r)) continue;
        const int layer = r->gameObject().layer;
        // The & 31 keeps the shift within the mask's 32 bits. The layer is tested first, so a
        // hidden one costs no plane tests.
        if (!((view.cullingMask >> (layer & 31)) & 1u) || !TestPlanesAABB(view.planes, 6, r->worldBounds())) {
            ++stats.meshesCulled;
            continue;
        }
        ++stats.meshesDrawn;
        if (r->sharedMaterial->transparent()) {
            // Transparent meshes are never instanced together: each needs its own distance, so
            // that particles and bands can sort in between them. The empty braces zero vertexCount
            // and the other fields a mesh item does not use.
            BlendItem item{};
            item.distance = glm::length(r->worldBounds().center - view.position);
            item.mesh = r->mesh.get();
            item.material = r->sharedMaterial.get();
            item.instance = static_cast<uint32_t>(instances.size());
            item.additive = r->sharedMaterial->mode == Material::Mode::Additive;
            instances.push_back(r->transform().localToWorldMatrix());
            instanceBounds_.push_back(r->worldBounds());
            blended.push_back(item);
            stats.triangles += static_cast<int64_t>(r->mesh->triangleCount());
        } else if (r->mesh->patches().empty()) {
            sortBuffer_.push_back({SortKey(*r), r});
        } else {
            // Kept out of the instancing so that its patches can be culled one by one. The
            // renderer already counts as drawn, even if no patch turns out to be in view.
            patched_.push_back(r);
        }
    }
    Batch(sortBuffer_, instances, &instanceBounds_, opaque, &view.position);
    for (const MeshRenderer* r : patched_) AddPatches(*r, view);
    // Near to far (ties keep the material order). A few dozen batches: an insertion sort, no
    // buffer from the heap.
    for (size_t i = 1; i < opaque.size(); ++i)
        for (size_t j = i; j > 0 && opaque[j - 1].reach > opaque[j].reach; --j) std::swap(opaque[j - 1], opaque[j]);
    // A patch of 300 indices adds 100 triangles; a whole mesh of 100 triangles with 4 instances
    // adds 400.
    for (const MeshBatch& b : opaque)
        stats.triangles += static_cast<int64_t>(b.indexCount ? b.indexCount / 3 : b.mesh->triangleCount()) * b.count;

    // Room for the most the effects can make, so that a particle count reaching a new high
    // does not grow the buffer in the middle of play.
    size_t most = 0;
    // Six vertices make the two triangles of one particle. A band of n points has n - 1 segments
    // of six vertices, so n * 6 is a little more than it needs.
    for (const ParticleSystem* ps : world.particleSystems) most += static_cast<size_t>(ps->EffectiveMaxParticles()) * 6;
    for (const TrailRenderer* tr : world.trails) most += static_cast<size_t>(std::max(tr->maxPoints, 2)) * 6;
    for (const LineRenderer* lr : world.lines) most += lr->positions.size() * 6;
    effectVertices.reserve(most);
    blended.reserve(blended.size() + world.particleSystems.size() + world.trails.size() + world.lines.size());
    AddParticles(world, view, stats);
    AddBands(world, view);
    for (const BlendItem& item : blended)
        if (!item.mesh) stats.triangles += item.vertexCount / 3;
    // Back to front; ties keep the order things were added in (std::stable_sort would want a
    // buffer from the heap every frame).
    for (uint32_t i = 0; i < blended.size(); ++i) blended[i].order = i;
    // Comparing order as well leaves no two items equal, so std::sort gives the same result each
    // time: distances 4, 9, 9 added in that order come out as the second, the third, then the
    // first. The numbering must therefore wait until particles and bands have been added.
    std::sort(blended.begin(), blended.end(), [](const BlendItem& a, const BlendItem& b) {
        return a.distance != b.distance ? a.distance > b.distance : a.order < b.order;
    });
    stats.drawCalls += static_cast<int>(blended.size());
}

// Moves each patch's local bounds into the world and tests them alone. The same matrix is pushed
// again for every visible patch, so that each batch has an instance index of its own and, at that
// index, the patch's bounds for the shadow tests.
void RenderQueue::AddPatches(const MeshRenderer& r, const CameraView& view) {
    const Matrix4 m = r.transform().localToWorldMatrix();
    const Bounds& whole = r.worldBounds();
    // One reach for all patches: the insertion sort in Build leaves equal values in order, so the
    // patches stay in the mesh's order and JoinPatches can find neighbours.
    const float reach = glm::length(whole.center - view.position) + glm::length(whole.extents);
    for (const MeshPatch& p : r.mesh->patches()) {
        const Bounds b = TransformBounds(p.bounds, m);
        if (!TestPlanesAABB(view.planes, 6, b)) continue;
        MeshBatch batch{r.mesh.get(), r.sharedMaterial.get(), static_cast<uint32_t>(instances.size()), 1, reach};
        batch.firstIndex = p.firstIndex;
        batch.indexCount = p.indexCount;
        instances.push_back(m);
        instanceBounds_.push_back(b);
        opaque.push_back(batch);
    }
}

// Compacts the list in place: n counts the batches kept and never passes the one being read, so
// nothing unread is overwritten. Patches at 0 and 300, 300 indices each, become one batch of 600
// from 0; a culled patch between two others keeps them apart. A joined batch points at the first
// patch's bounds alone, which is why the shadow flags must be settled before this.
void RenderQueue::JoinPatches(RenderStats& stats) {
    size_t n = 0;
    for (const MeshBatch& b : opaque) {
        if (n > 0) {
            MeshBatch& run = opaque[n - 1];
            // A count of 0 means the whole mesh, so such batches must not be extended. Comparing
            // the matrices keeps apart two renderers that share a mesh and a material.
            if (run.indexCount > 0 && b.indexCount > 0 && run.mesh == b.mesh && run.material == b.material &&
                run.shadowed == b.shadowed && run.firstIndex + run.indexCount == b.firstIndex &&
                instances[run.firstInstance] == instances[b.firstInstance]) {
                run.indexCount += b.indexCount;
                continue;
            }
        }
        opaque[n++] = b;
    }
    opaque.resize(n);
    stats.drawCalls += static_cast<int>(n);
}

namespace {

// A box as the light's orthographic box sees it: x0, y0, x1, y1 in its clip space.
Vector4 LightRect(const Matrix4& m, const Bounds& b, float widen = 0.0f) {
    // Only the centre is transformed; the absolute matrix terms times the extents give the half
    // size, with no need for eight corners. A term of 0.1 and an extent of 5 add 0.5. There is no
    // divide by w, which holds because the light's projection is orthographic.
    const Vector4 c = m * Vector4(b.center, 1.0f);
    float ex = widen, ey = widen;
    for (int j = 0; j < 3; ++j) {
        ex += std::abs(m[j][0]) * b.extents[j];
        ey += std::abs(m[j][1]) * b.extents[j];
    }
    return {c.x - ex, c.y - ey, c.x + ex, c.y + ey};
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap.
bool Overlaps(const Vector4& r, const std::vector<Vector4>& rects) {
    for (const Vector4& c : rects)
        if (r.x < c.z && c.x < r.z && r.y < c.w && c.y < r.w) return true;
    return false;
}

// The shadow filter reads up to a texel from a pixel's spot; three keep clear of
// rounding.
constexpr float kFilterReachTexels = 3.0f;

}  // namespace

void RenderQueue::BuildShadowCasters(const RenderWorld& world, const Plane planes[6], uint32_t cullingMask,
                                     Vector3 eye, float reach, const Matrix4& lightViewProjection, int mapSize,
                                     RenderStats& stats) {
    shadowInstances.clear();
    shadowCasters.clear();
    sortBuffer_.clear();
    // Clip space is 2 units wide across the map, so a texel is 2 / mapSize: three texels of a 1024
    // map come to about 0.0059. The max avoids dividing by zero.
    const float widen = 2.0f * kFilterReachTexels / static_cast<float>(std::max(mapSize, 1));
    receiverRects_.clear();
    // Unlit batches are left out, so a shadow that would fall on them alone does not keep its
    // caster. Receivers are not widened: widening the casters already covers the filter's reach in
    // the overlap test.
    for (const MeshBatch& batch : opaque)
        if (batch.material->lit)
            for (uint32_t i = batch.firstInstance; i < batch.firstInstance + batch.count; ++i)
                receiverRects_.push_back(LightRect(lightViewProjection, instanceBounds_[i]));
    casterRects_.clear();
    // Walks the whole world, not the opaque list, because something outside the camera's view can
    // still throw a shadow into it.
    for (const MeshRenderer* r : world.meshRenderers) {
        if (!Drawable(*r) || !r->castShadows || r->sharedMaterial->transparent()) continue;
        if (!((cullingMask >> (r->gameObject().layer & 31)) & 1u)) continue;
        const Bounds& b = r->worldBounds();
        // The caster's own radius is added, so a large one whose centre is too far but whose edge
        // is in reach still counts. Squaring both sides saves a square root.
        const float far = reach + glm::length(b.extents);
        if (glm::dot(b.center - eye, b.center - eye) > far * far) continue;
        if (!TestPlanesAABB(planes, 6, b)) continue;
        const Vector4 rect = LightRect(lightViewProjection, b, widen);
        if (!Overlaps(rect, receiverRects_)) continue;
        casterRects_.push_back(rect);
        // Shadows do not care about the material: batch by mesh alone.
        sortBuffer_.push_back({r->mesh->id(), r});
    }
    Batch(sortBuffer_, shadowInstances, nullptr, shadowCasters);
    for (const MeshBatch& b : shadowCasters) stats.triangles += static_cast<int64_t>(b.mesh->triangleCount()) * b.count;
    stats.drawCalls += static_cast<int>(shadowCasters.size());
    stats.shadowDrawCalls += static_cast<int>(shadowCasters.size());

    // One instance under a caster is enough to mark the whole batch, and the loop stops there. If
    // no caster was kept, every lit batch ends up unshadowed.
    for (MeshBatch& batch : opaque) {
        if (!batch.material->lit) continue;
        batch.shadowed = false;
        for (uint32_t i = batch.firstInstance; i < batch.firstInstance + batch.count && !batch.shadowed; ++i)
            batch.shadowed = Overlaps(LightRect(lightViewProjection, instanceBounds_[i]), casterRects_);
    }
}

// Turns each particle into a square facing the camera. A whole system becomes one blend item,
// sorted by the position of its transform, so its particles are not sorted among themselves.
void RenderQueue::AddParticles(const RenderWorld& world, const CameraView& view, RenderStats& stats) {
    const Vector2 corners[6] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    for (const ParticleSystem* ps : world.particleSystems) {
        // An empty system would otherwise add an item with no vertices, which Build would count as
        // a draw call.
        if (ps->particles().empty()) continue;
        if (!((view.cullingMask >> (ps->gameObject().layer & 31)) & 1u)) continue;
        BlendItem item{};
        item.distance = glm::length(ps->transform().position() - view.position);
        item.firstVertex = static_cast<uint32_t>(effectVertices.size());
        item.additive = ps->additive;
        for (const ParticleSystem::Particle& p : ps->particles()) {
            // Runs from 0 at birth to 1 at the end of life: age 1 of lifetime 4 gives 0.25, so a
            // size going from 2 to 0 is 1.5 by then.
            const float t = Clamp01(p.age / p.lifetime);
            const float size = LerpUnclamped(ps->startSize, ps->endSize, t);
            const uint32_t color = PackColor(Lerp(ps->startColor, ps->endColor, t));
            // Half the size, because the corners are stretched from 0..1 to -1..1 below;
            // unstretched, they serve as texture coordinates.
            const Vector3 r = view.right * (size * 0.5f), u = view.up * (size * 0.5f);
            for (const Vector2& c : corners)
                effectVertices.push_back({p.position + r * (c.x * 2 - 1) + u * (c.y * 2 - 1), c, color, 0.0f});
        }
        stats.particles += ps->particleCount();
        item.vertexCount = static_cast<uint32_t>(effectVertices.size()) - item.firstVertex;
        blended.push_back(item);
    }
}

void RenderQueue::AddBands(const RenderWorld& world, const CameraView& view) {
    // A band through the points, turned about its own length to face the camera.
    auto emitBand = [&](float distance) {
        const size_t n = bandPoints_.size();
        if (n < 2) return;
        BlendItem item{};
        item.distance = distance;
        item.firstVertex = static_cast<uint32_t>(effectVertices.size());
        Vector3 prevL{0.0f}, prevR{0.0f};
        uint32_t prevC = 0;
        for (size_t i = 0; i < n; ++i) {
            const Vector3 p = bandPoints_[i];
            // Taken from the neighbours on both sides, which smooths the bends; at the ends the
            // point itself stands in for the missing one. With four points, the first uses 1 - 0,
            // the second 2 - 0 and the last 3 - 2.
            Vector3 along = bandPoints_[std::min(i + 1, n - 1)] - bandPoints_[i > 0 ? i - 1 : 0];
            Vector3 side = glm::cross(along, view.position - p);
            const float len = glm::length(side);
            // The cross product vanishes when the band runs straight at the camera or the
            // neighbours coincide; the camera's right then gives the width a direction without a
            // division by zero.
            side = len > 1e-6f ? side / len * (bandWidths_[i] * 0.5f) : view.right * (bandWidths_[i] * 0.5f);
            const Vector3 l = p - side, r = p + side;
            const uint32_t c = PackColor(bandColors_[i]);
            if (i > 0) {
                const float v0 = static_cast<float>(i - 1) / (n - 1), v1 = static_cast<float>(i) / (n - 1);
                // Each segment starts from the very edge the last one ended on, so there are no
                // gaps at the bends.
                effectVertices.push_back({prevL, {v0, 0}, prevC, 1.0f});
                effectVertices.push_back({prevR, {v0, 1}, prevC, 1.0f});
                effectVertices.push_back({r, {v1, 1}, c, 1.0f});
                effectVertices.push_back({prevL, {v0, 0}, prevC, 1.0f});
                effectVertices.push_back({r, {v1, 1}, c, 1.0f});
                effectVertices.push_back({l, {v1, 0}, c, 1.0f});
            }
            prevL = l;
            prevR = r;
            prevC = c;
        }
        item.vertexCount = static_cast<uint32_t>(effectVertices.size()) - item.firstVertex;
        blended.push_back(item);
    };
    auto sees = [&](const GameObject& go) { return ((view.cullingMask >> (go.layer & 31)) & 1u) != 0; };

    for (const TrailRenderer* tr : world.trails) {
        if (tr->points().size() < 2 || !sees(tr->gameObject())) continue;
        bandPoints_.clear();
        bandWidths_.clear();
        bandColors_.clear();
        const float now = tr->Time().time();
        // Oldest first; the newest point is the head, at startWidth and startColor.
        for (const TrailRenderer::Point& p : tr->points()) {
            // Age as a share of the trail's lifetime: 1 second old out of 4 gives 0.25. A lifetime
            // of zero or less shows every point with its end width and colour.
            const float t = tr->time > 0 ? Clamp01((now - p.time) / tr->time) : 1.0f;
            bandPoints_.push_back(p.position);
            bandWidths_.push_back(LerpUnclamped(tr->startWidth, tr->endWidth, t));
            bandColors_.push_back(Lerp(tr->startColor, tr->endColor, t));
        }
        emitBand(glm::length(tr->points().back().position - view.position));
    }
    for (const LineRenderer* lr : world.lines) {
        if (lr->positions.size() < 2 || !sees(lr->gameObject())) continue;
        bandPoints_.clear();
        bandWidths_.clear();
        bandColors_.clear();
        const size_t n = lr->positions.size();
        for (size_t i = 0; i < n; ++i) {
            // The size check above guarantees at least two points, so n - 1 is not zero.
            const float t = static_cast<float>(i) / (n - 1);
            bandPoints_.push_back(lr->useWorldSpace ? lr->positions[i] : lr->transform().TransformPoint(lr->positions[i]));
            bandWidths_.push_back(LerpUnclamped(lr->startWidth, lr->endWidth, t));
            bandColors_.push_back(Lerp(lr->startColor, lr->endColor, t));
        }
        // Sorted by the middle between its two ends, read from bandPoints_ because those are
        // already in world space.
        emitBand(glm::length((bandPoints_.front() + bandPoints_.back()) * 0.5f - view.position));
    }
}

}  // namespace eng
