#pragma once
// The CPU half of drawing one camera's view: culls the scene's mesh renderers against the view
// frustum and the camera's layers, groups the opaque ones by material and mesh into instanced
// batches (sorted, so state changes between draws stay few), and sorts everything blended
// (transparent meshes, particles, trails, lines) back to front, building the camera-facing
// geometry of the effects. Headless and GPU frames run the same code; buffers are reused, so a
// steady frame allocates nothing.
#include <cstdint>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/MathTypes.h"
#include "platform/render/RenderStats.h"

namespace eng {

class Mesh;
class Material;
class MeshRenderer;
class RenderWorld;

struct CameraView {
    Matrix4 view{1.0f};
    Matrix4 projection{1.0f};
    Matrix4 viewProjection{1.0f};
    Plane planes[6];
    Vector3 position{0.0f};
    Vector3 forward{0.0f, 0.0f, 1.0f};
    Vector3 right{1.0f, 0.0f, 0.0f};
    Vector3 up{0.0f, 1.0f, 0.0f};
    uint32_t cullingMask = 0xffffffffu;
    // Far enough that every particle and trail point is drawn.
    float farClip = 1000.0f;
};

struct MeshBatch {
    const Mesh* mesh;
    const Material* material;
    uint32_t firstInstance;
    uint32_t count;
    // How far the far side of its nearest instance's bounds is from the camera: opaque batches
    // are drawn in that order, near to far, so what is behind fails the depth test before it is
    // shaded (the ground, all around everything, goes last).
    float reach = 0.0f;
    // Whether any caster's shadow can fall on one of its instances: the rest draw without
    // looking up the shadow map (on a weak GPU that lookup is a large share of each pixel).
    bool shadowed = true;
    // A stretch of the mesh's index list (one of its patches, or a run of them); a count of 0
    // draws the whole mesh.
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

// Vertices of camera-facing effect geometry, three per triangle.
struct EffectVertex {
    Vector3 position;
    Vector2 uv;
    uint32_t color;  // RGBA8, red in the lowest byte
    float shape;     // 0: a round soft particle; 1: a band, soft across its width
};

struct BlendItem {
    float distance;
    // A mesh (one instance) when mesh is set, else a run of effect vertices.
    const Mesh* mesh;
    const Material* material;
    uint32_t instance;
    uint32_t firstVertex;
    uint32_t vertexCount;
    bool additive;
    // Order of addition: equal distances keep it.
    uint32_t order;
};

class RenderQueue {
public:
    std::vector<Matrix4> instances;
    std::vector<MeshBatch> opaque;
    std::vector<BlendItem> blended;
    std::vector<EffectVertex> effectVertices;

    std::vector<Matrix4> shadowInstances;
    std::vector<MeshBatch> shadowCasters;

    // Fills the lists above for one camera; adds what it would draw to `stats`, all but the
    // opaque draw calls: JoinPatches counts those once the shadows are decided.
    void Build(const RenderWorld& world, const CameraView& view, RenderStats& stats);
    // Joins each run of neighbouring patches of one mesh that look up shadows alike into one
    // batch (Build gives every patch in view a batch of its own, so that the shadows can be
    // decided patch by patch) and adds the opaque draw calls to `stats`.
    void JoinPatches(RenderStats& stats);
    // Opaque shadow casters inside the light's box (`lightViewProjection`, a `mapSize` map)
    // and within `reach` metres of `eye` (a caster farther away than that throws no shadow
    // anyone sees), batched like the opaque pass. After Build: a caster whose shadow falls on
    // nothing this camera draws is left out too, and the opaque batches no caster's shadow
    // reaches are marked unshadowed. The map holds nothing where they are, so both look
    // exactly the same.
    void BuildShadowCasters(const RenderWorld& world, const Plane planes[6], uint32_t cullingMask, Vector3 eye,
                            float reach, const Matrix4& lightViewProjection, int mapSize, RenderStats& stats);

private:
    struct Keyed {
        uint64_t key;
        const MeshRenderer* renderer;
    };
    // Groups items of one key into batches; with an eye, each batch learns its reach from it.
    void Batch(std::vector<Keyed>& items, std::vector<Matrix4>& outInstances, std::vector<Bounds>* outBounds,
               std::vector<MeshBatch>& outBatches, const Vector3* eye = nullptr);
    // A batch for each of the renderer's patches in view, all with the reach of the whole.
    void AddPatches(const MeshRenderer& r, const CameraView& view);
    void AddParticles(const RenderWorld& world, const CameraView& view, RenderStats& stats);
    void AddBands(const RenderWorld& world, const CameraView& view);
    // The world bounds of each instance in `instances`.
    std::vector<Bounds> instanceBounds_;
    // x0, y0, x1, y1 in the light's clip space, the casters' widened by the filter's reach.
    std::vector<Vector4> receiverRects_, casterRects_;
    std::vector<Keyed> sortBuffer_;
    std::vector<const MeshRenderer*> patched_;
    std::vector<Vector3> bandPoints_;
    std::vector<float> bandWidths_;
    std::vector<Color> bandColors_;
};

}  // namespace eng
