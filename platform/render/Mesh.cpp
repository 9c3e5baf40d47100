#include "platform/render/Mesh.h"

#include <glm/geometric.hpp>

namespace eng {

void Mesh::Set(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_.clear();
    indices_.reserve(indices.size());
    const uint32_t n = static_cast<uint32_t>(vertices_.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        if (indices[i] < n && indices[i + 1] < n && indices[i + 2] < n)
            indices_.insert(indices_.end(), {indices[i], indices[i + 1], indices[i + 2]});
    Touch();
}

void Mesh::Touch() {
    ++version_;
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    Vector3 lo = vertices_[0].position, hi = lo;
    for (const MeshVertex& v : vertices_) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    for (MeshVertex& v : vertices_) v.normal = Vector3{0.0f};
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        MeshVertex& a = vertices_[indices_[i]];
        MeshVertex& b = vertices_[indices_[i + 1]];
        MeshVertex& c = vertices_[indices_[i + 2]];
        // Clockwise from the front in a left-handed world: this cross product points out.
        Vector3 n = glm::cross(b.position - a.position, c.position - a.position);
        a.normal += n;
        b.normal += n;
        c.normal += n;
    }
    for (MeshVertex& v : vertices_) {
        float len = glm::length(v.normal);
        v.normal = len > 1e-12f ? v.normal / len : Vector3{0, 1, 0};
    }
    Touch();
}

void Mesh::Append(const Mesh& other, const Matrix4& m, Color tint) {
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
    for (MeshVertex v : other.vertices_) {
        v.position = Vector3(m * Vector4(v.position, 1.0f));
        v.normal = glm::normalize(normalMatrix * v.normal);
        v.color *= tint;
        vertices_.push_back(v);
    }
    for (uint32_t i : other.indices_) indices_.push_back(base + i);
    Touch();
}

}  // namespace eng
