#include "content/models/ClothMesh.h"

#include "platform/animation/Cloth.h"

namespace content {

void ClothMesh::Start() { cloth_ = GetComponent<eng::Cloth>(); }

void ClothMesh::LateUpdate() {
    const eng::Cloth* cloth = cloth_.Get();
    if (!cloth || cloth->vertices().empty()) return;
    const auto& points = cloth->vertices();
    // A sheet that did not move (every bot's is switched off until the camera follows it)
    // keeps the mesh it has.
    if (cloth->version() == drawn_ && mesh->vertices().size() == points.size()) return;
    drawn_ = cloth->version();
    if (triangles_ != cloth->triangles().size() || mesh->vertices().size() != points.size()) {
        // The sheet's layout changed (or this is the first frame): take its triangles once.
        std::vector<eng::MeshVertex> v(points.size());
        for (size_t i = 0; i < points.size(); ++i) v[i].position = points[i];
        mesh->Set(std::move(v), cloth->triangles());
        triangles_ = cloth->triangles().size();
    } else {
        auto& v = mesh->MutableVertices();
        for (size_t i = 0; i < points.size(); ++i) v[i].position = points[i];
    }
    mesh->RecalculateNormals();
    mesh->Touch();
}

}  // namespace content
