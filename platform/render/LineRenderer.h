#pragma once
// A polyline drawn as a flat band that faces the camera, while enabled and active.
// Points are in world space (or in the object's space when useWorldSpace is false).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace eng {

class LineRenderer : public Behaviour {
public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    float startWidth = 0.2f;
    float endWidth = 0.2f;
    Color startColor{1.0f};
    Color endColor{1.0f};

    int positionCount() const { return static_cast<int>(positions.size()); }
    // Grows or shrinks the list; new points are at the origin.
    void SetPositionCount(int count) { positions.resize(count > 0 ? static_cast<size_t>(count) : 0); }
    // An index outside the list is ignored.
    void SetPosition(int index, Vector3 p) {
        if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = p;
    }
    Vector3 GetPosition(int index) const {
        return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vector3{0.0f};
    }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
