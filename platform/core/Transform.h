#pragma once
// Position, rotation and scale of a GameObject, relative to its parent, with the world values
// derived on demand and cached until the transform or one of its ancestors changes.
// Children are kept in order; the order is the sibling index (the UI draws in that order).
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace eng {

class Transform final : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalPosition(Vector3 p);
    void SetLocalRotation(Quaternion r);
    void SetLocalScale(Vector3 s);

    Vector3 position() const;
    Quaternion rotation() const;
    void SetPosition(Vector3 p);
    void SetRotation(Quaternion r);
    void SetPositionAndRotation(Vector3 p, Quaternion r);

    // Euler angles in degrees, applied Z, then X, then Y.
    Vector3 eulerAngles() const;
    Vector3 localEulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    void SetLocalEulerAngles(Vector3 degrees);

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    Vector3 lossyScale() const;

    const Matrix4& localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const;
    Vector3 InverseTransformDirection(Vector3 d) const;

    void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
    // Turns about the object's own axes by Euler degrees.
    void Rotate(Vector3 eulerDegrees);
    void LookAt(Vector3 target, Vector3 worldUp = kUp);

    Transform* parent() const { return parent_; }
    Transform& root();
    // Re-parents; with worldPositionStays the world pose is kept, otherwise the local one.
    // A parent in the subtree of this transform is refused (returns false).
    bool SetParent(Transform* newParent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& other) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const { return *children_.at(index); }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Finds a direct child by name, or a descendant by a path of names separated by '/'.
    Transform* Find(std::string_view path) const;

    // Bumped on every change of this transform's world pose (own or an ancestor's);
    // services compare it to notice that gameplay moved an object.
    uint32_t worldVersion() const;

private:
    friend class GameObject;
    friend class Scene;
    void MarkDirty();
    void UpdateWorld() const;

    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    mutable Matrix4 world_{1.0f};
    mutable Quaternion worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool dirty_ = true;
    mutable uint32_t version_ = 0;
};

}  // namespace eng
