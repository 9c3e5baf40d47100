#pragma once
// Triangles in an object's local space: positions, normals, texture coordinates and an
// optional colour per vertex. Built once (the primitives in Primitives.h) or at run time and
// changed as often as needed (cloth rewrites its vertices every frame): every change bumps
// `version`, and the renderer uploads the mesh again when its copy is older. Headless nothing
// is uploaded. Triangles are clockwise seen from their front (left-handed world); a material
// can ask for both sides to be drawn.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/MathTypes.h"
#include "platform/core/NextId.h"

namespace eng {

struct MeshVertex {
    Vector3 position{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    Vector2 uv{0.0f};
    // Multiplies the material colour; white unless a builder paints the vertices.
    Color color{1.0f};
};

// A stretch of a mesh's index list with the box its triangles fill, in the mesh's space.
struct MeshPatch {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Bounds bounds;
};

class Mesh {
public:
    Mesh() : id_(NextId<Mesh>()) {}
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    uint64_t id() const { return id_; }
    uint32_t version() const { return version_; }
    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    size_t triangleCount() const { return indices_.size() / 3; }
    const Bounds& bounds() const { return bounds_; }

    // Replaces the geometry; indices past the vertex count are dropped with their triangle.
    void Set(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);
    // Writable vertices for per-frame updates that keep the triangles; call Touch() when done
    // (it recomputes the bounds). Keeps capacity, so a cloth update allocates nothing.
    std::vector<MeshVertex>& MutableVertices() { return vertices_; }
    void Touch();
    // Smooth normals from the triangles (area-weighted), for meshes whose vertices moved.
    void RecalculateNormals();

    // Appends another mesh's triangles moved by `m` (combining parts into one mesh).
    void Append(const Mesh& other, const Matrix4& m, Color tint = Color{1.0f});

    // Orders the triangles into square patches `size` metres across in x and z (each goes to
    // the patch its middle is in), row by row with every other row reversed, so neighbouring
    // patches mostly follow each other in the index list. A large mesh seen in part (the
    // ground) is then drawn patch by patch: what the camera does not see is left out, shadows
    // are looked up only on the patches a shadow can reach, and a run of neighbours is still
    // one draw call. Set, Append and Touch drop the patches.
    void SplitIntoPatches(float size);
    const std::vector<MeshPatch>& patches() const { return patches_; }

private:
    uint64_t id_;
    uint32_t version_ = 1;
    std::vector<MeshVertex> vertices_;
    std::vector<uint32_t> indices_;
    Bounds bounds_;
    std::vector<MeshPatch> patches_;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace eng
