#pragma once
// A builder of low-poly meshes: every triangle gets its own three vertices with the face's
// normal, so light shows each facet, and an optional tint per face (a little colour jitter
// reads as hand-made from afar). The winding is fixed from the side the face should look
// toward, so callers only say which way is out.
#include <cstdint>
#include <vector>

#include "platform/render/Mesh.h"

namespace content {

class FacetedMesh {
public:
    // Adds the triangle a, b, c facing the side `outward` points to (any non-zero vector on
    // that side; the face's own normal is used for lighting). Triangles of no area are dropped.
    void Triangle(eng::Vector3 a, eng::Vector3 b, eng::Vector3 c, eng::Vector3 outward, eng::Color tint = eng::Color{1.0f});
    // Two triangles a-b-c and a-c-d, the quad's corners in order around it.
    void Quad(eng::Vector3 a, eng::Vector3 b, eng::Vector3 c, eng::Vector3 d, eng::Vector3 outward,
              eng::Color tint = eng::Color{1.0f});

    size_t triangleCount() const { return indices_.size() / 3; }
    // Moves and scales the vertices so that their box is exactly the unit cube around the
    // origin: props are drawn by scaling a shared unit mesh to their size.
    void FitUnitBox();
    eng::MeshPtr Build() const;

private:
    std::vector<eng::MeshVertex> vertices_;
    std::vector<uint32_t> indices_;
};

// A small deterministic hash to [0, 1), for jitter that is the same on every run.
float Hash01(uint32_t a, uint32_t b = 0);

}  // namespace content
