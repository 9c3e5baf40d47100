/*
 * Edits the vertex and index lists of a mesh and keeps the data derived from them in step. Set,
 * RecalculateNormals and Append change the lists and end in Touch, which raises the version,
 * refits the bounds and discards the patches. SplitIntoPatches reads those bounds, so it belongs
 * after the last edit. Set lets in only whole triangles with valid indices, and the other methods
 * count on that when they look up vertices unchecked.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace eng {

void Mesh::Set(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_.clear();
    indices_.reserve(indices.size());
    const uint32_t n = static_cast<uint32_t>(vertices_.size());
    // With 3 vertices, {0, 1, 2, 1, 2, 3} keeps its first triangle and loses the second, because 3
    // is not below 3. One or two indices left over at the end are dropped too.
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        if (indices[i] < n && indices[i + 1] < n && indices[i + 2] < n)
            indices_.insert(indices_.end(), {indices[i], indices[i + 1], indices[i + 2]});
    Touch();
}

void Mesh::Touch() {
    ++version_;
    patches_.clear();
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
        // The cross product keeps its full length, twice the triangle's area, so larger triangles
        // pull a shared normal harder.
        a.normal += n;
        b.normal += n;
        c.normal += n;
    }
    for (MeshVertex& v : vertices_) {
        float len = glm::length(v.normal);
        // A vertex in no triangle, or whose normals cancel out, has no direction to normalise, so
        // it points up instead of dividing by zero.
        v.normal = len > 1e-12f ? v.normal / len : Vector3{0, 1, 0};
    }
    Touch();
}

void Mesh::Append(const Mesh& other, const Matrix4& m, Color tint) {
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale, where
    // the plain matrix would tilt them.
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

void Mesh::SplitIntoPatches(float size) {
    patches_.clear();
    if (indices_.empty() || !(size > 0.0f)) return;
    const Vector3 lo = bounds_.center - bounds_.extents;
    const int columns = std::max(1, static_cast<int>(std::ceil(2.0f * bounds_.extents.x / size)));
    const int rows = std::max(1, static_cast<int>(std::ceil(2.0f * bounds_.extents.z / size)));
    struct Placed {
        uint32_t patch, triangle;
    };
    std::vector<Placed> order;
    order.reserve(indices_.size() / 3);
    for (uint32_t t = 0; t * 3 < indices_.size(); ++t) {
        const Vector3 mid = (vertices_[indices_[t * 3]].position + vertices_[indices_[t * 3 + 1]].position +
                             vertices_[indices_[t * 3 + 2]].position) / 3.0f;
        // A middle on the far edge lands one too high: across 20 metres with size 10, 20 / 10
        // gives 2, clamped to column 1.
        const int x = std::clamp(static_cast<int>((mid.x - lo.x) / size), 0, columns - 1);
        const int z = std::clamp(static_cast<int>((mid.z - lo.z) / size), 0, rows - 1);
        // With 4 columns, row 0 is numbered 0 to 3, then row 1 runs from 7 at x = 0 down to 4 at x
        // = 3, right beside patch 3.
        order.push_back({static_cast<uint32_t>(z * columns + (z % 2 ? columns - 1 - x : x)), t});
    }
    std::stable_sort(order.begin(), order.end(), [](const Placed& a, const Placed& b) { return a.patch < b.patch; });
    std::vector<uint32_t> sorted;
    sorted.reserve(indices_.size());
    for (size_t i = 0; i < order.size(); ++i) {
        if (i == 0 || order[i].patch != order[i - 1].patch)
            patches_.push_back({static_cast<uint32_t>(sorted.size()), 0, {}});
        Vector3 pLo{3.4e38f}, pHi{-3.4e38f};
        // A patch stores centre and extents, so its corners are recovered before they grow; a new
        // patch starts from inverted corners that its first vertex replaces.
        if (patches_.back().indexCount > 0) {
            pLo = patches_.back().bounds.center - patches_.back().bounds.extents;
            pHi = patches_.back().bounds.center + patches_.back().bounds.extents;
        }
        for (int k = 0; k < 3; ++k) {
            const uint32_t v = indices_[order[i].triangle * 3 + k];
            sorted.push_back(v);
            pLo = glm::min(pLo, vertices_[v].position);
            pHi = glm::max(pHi, vertices_[v].position);
        }
        patches_.back().indexCount += 3;
        patches_.back().bounds = Bounds::FromMinMax(pLo, pHi);
    }
    indices_ = std::move(sorted);
    if (patches_.size() < 2) patches_.clear();
    // Touch would discard the new patches, so only the version is raised; the index order has
    // changed even when a lone patch was dropped.
    ++version_;
}

}  // namespace eng
