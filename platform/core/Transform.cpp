/*
 * Derives world poses for a tree of transforms from local position, rotation and scale, and edits
 * that tree. Local setters store a value and mark the subtree dirty; reads of world values go
 * through UpdateWorld, which refreshes the ancestors first and caches the result. World setters
 * convert into the parent's space and end in the local setters, so change tracking stays in one
 * place. Re-parenting and reordering keep parent_ and children_ in step, with parentless objects
 * kept in the scene's list of roots.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"

namespace eng {

// UpdateWorld cleans upwards through all ancestors, so a dirty node has no clean descendant and
// the walk may stop there.
void Transform::MarkDirty() {
    if (dirty_) return;  // a dirty transform's whole subtree is dirty already
    dirty_ = true;
    ++version_;
    for (Transform* c : children_) c->MarkDirty();
}

void Transform::UpdateWorld() const {
    if (!dirty_) return;
    Matrix4 local = glm::translate(Matrix4{1.0f}, localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(Matrix4{1.0f}, localScale_);
    if (parent_) {
        parent_->UpdateWorld();
        world_ = parent_->world_ * local;
        // Rotation is carried beside the matrix so that scale never mixes into it; normalizing
        // keeps rounding errors from building up down the chain.
        worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

uint32_t Transform::worldVersion() const {
    // Reading cleans the chain, so the next change marks it dirty (and bumps) again.
    UpdateWorld();
    return version_;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    // Without this reset MarkDirty would return early on a transform nobody has read since its
    // last change, and version_ would miss this one.
    dirty_ = false;
    MarkDirty();
}
void Transform::SetLocalRotation(Quaternion r) {
    localRotation_ = glm::normalize(r);
    dirty_ = false;
    MarkDirty();
}
void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    dirty_ = false;
    MarkDirty();
}

Vector3 Transform::position() const {
    UpdateWorld();
    return Vector3{world_[3]};
}
Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}
const Matrix4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return world_;
}
Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

void Transform::SetPosition(Vector3 p) {
    // With w = 1 the parent's translation is undone too: under an unrotated parent at x = 10 with
    // scale 2, world x = 14 becomes local x = 2.
    SetLocalPosition(parent_ ? Vector3{glm::inverse(parent_->localToWorldMatrix()) * Vector4{p, 1.0f}} : p);
}
void Transform::SetRotation(Quaternion r) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * r : r);
}
void Transform::SetPositionAndRotation(Vector3 p, Quaternion r) {
    SetPosition(p);
    SetRotation(r);
}

Vector3 Transform::eulerAngles() const { return EulerAngles(rotation()); }
Vector3 Transform::localEulerAngles() const { return EulerAngles(localRotation_); }
void Transform::SetEulerAngles(Vector3 d) { SetRotation(Euler(d)); }
void Transform::SetLocalEulerAngles(Vector3 d) { SetLocalRotation(Euler(d)); }

Vector3 Transform::forward() const { return rotation() * kForward; }
Vector3 Transform::right() const { return rotation() * kRight; }
Vector3 Transform::up() const { return rotation() * kUp; }
Vector3 Transform::lossyScale() const {
    const Matrix4& m = localToWorldMatrix();
    // Measures the lengths of the matrix's basis columns, so a mirrored axis reads as positive: a
    // scale of -2 gives 2.
    return {glm::length(Vector3{m[0]}), glm::length(Vector3{m[1]}), glm::length(Vector3{m[2]})};
}

Vector3 Transform::TransformPoint(Vector3 p) const { return Vector3{localToWorldMatrix() * Vector4{p, 1.0f}}; }
Vector3 Transform::InverseTransformPoint(Vector3 p) const { return Vector3{worldToLocalMatrix() * Vector4{p, 1.0f}}; }
// Uses the rotation alone, so parent scale and translation leave a direction's length unchanged.
Vector3 Transform::TransformDirection(Vector3 d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(Vector3 d) const { return glm::inverse(rotation()) * d; }

void Transform::Rotate(Vector3 eulerDegrees) { SetLocalRotation(localRotation_ * Euler(eulerDegrees)); }

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 d = target - position();
    // The squared distance is compared, so a target nearer than about 1e-6 units leaves the
    // rotation as it is.
    if (glm::dot(d, d) < 1e-12f) return;
    SetRotation(LookRotation(d, worldUp));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
    // The walk starts at this transform, so it counts as its own child; SetParent relies on that
    // to refuse itself as a parent.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

bool Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return true;
    if (newParent && newParent->IsChildOf(*this)) return false;
    if (newParent && &newParent->scene() != &scene()) return false;
    // The world pose must be read before the links change, while it still comes from the old
    // parent.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    // The scene's list of roots follows, so a root that was parented and later destroyed is
    // never left behind in it.
    if (parent_)
        std::erase(parent_->children_, this);
    else
        scene().LeaveRoots(gameObject());
    parent_ = newParent;
    if (parent_)
        parent_->children_.push_back(this);
    else
        scene().JoinRoots(gameObject());
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3{1.0f};
        // World scale 3 under a parent of scale 2 gives local 1.5; the lower bound avoids dividing
        // by zero.
        SetLocalScale(ws / glm::max(ps, Vector3{1e-6f}));
    } else {
        dirty_ = false;
        MarkDirty();
    }
    scene().RefreshActive(gameObject());
    return true;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return scene().RootIndexOf(gameObject());
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        scene().SetRootIndex(gameObject(), index);
        return;
    }
    auto& list = parent_->children_;
    std::erase(list, this);
    // The list is already one shorter here, so its size is the last valid slot: 2 among three
    // siblings.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// An empty path returns this transform. Each step takes the first child of that name in sibling
// order and never backtracks to a later namesake.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (c->gameObject().name == name) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

}  // namespace eng
