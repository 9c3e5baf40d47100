#include "platform/animation/Cloth.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/ClothCapsuleCollider.h"
#include "platform/animation/ClothSphereCollider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace eng {

namespace {

// Steps longer than this go unstable with a few constraint passes; a frame is cut into
// steps of at most this, and at most kMaxSubsteps of them (a long frame slows the cloth).
constexpr float kLongestStep = 1.0f / 60.0f;
constexpr int kMaxSubsteps = 4;
// An anchor moving more than this share of the sheet's size in one frame has been teleported.
constexpr float kTeleportShare = 1.5f;

Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b, float& t) {
    Vector3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    t = len2 > 1e-12f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

// Moves p out of a ball of radius r around c, along the line from c (or from where p came
// from, when it sits on the centre).
void PushOut(Vector3& p, Vector3 from, Vector3 c, float r) {
    Vector3 d = p - c;
    float len2 = glm::dot(d, d);
    if (len2 >= r * r) return;
    if (len2 < 1e-12f) {
        d = from - c;
        len2 = glm::dot(d, d);
        if (len2 < 1e-12f) d = kUp, len2 = 1.0f;
    }
    p = c + d * (r / std::sqrt(len2));
}

}  // namespace

Vector3 Cloth::RestLocal(int column, int row) const {
    return {-0.5f * width + spacingX_ * static_cast<float>(column), -spacingY_ * static_cast<float>(row), 0.0f};
}

void Cloth::Build() {
    columns = std::max(columns, 2);
    rows = std::max(rows, 2);
    spacingX_ = width / static_cast<float>(columns - 1);
    spacingY_ = length / static_cast<float>(rows - 1);
    const size_t n = static_cast<size_t>(columns * rows);
    positions_.assign(n, Vector3{0.0f});
    previous_.assign(n, Vector3{0.0f});
    vertices_.assign(n, Vector3{0.0f});
    ++version_;
    triangles_.clear();
    links_.clear();
    const float diagonal = std::sqrt(spacingX_ * spacingX_ + spacingY_ * spacingY_);
    auto id = [this](int c, int r) { return static_cast<uint32_t>(r * columns + c); };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            if (c + 1 < columns) links_.push_back({id(c, r), id(c + 1, r), spacingX_});
            if (r + 1 < rows) links_.push_back({id(c, r), id(c, r + 1), spacingY_});
            if (c + 1 < columns && r + 1 < rows) {
                links_.push_back({id(c, r), id(c + 1, r + 1), diagonal});
                links_.push_back({id(c + 1, r), id(c, r + 1), diagonal});
                triangles_.insert(triangles_.end(), {id(c, r), id(c, r + 1), id(c + 1, r)});
                triangles_.insert(triangles_.end(), {id(c + 1, r), id(c, r + 1), id(c + 1, r + 1)});
            }
        }
    built_ = true;
    builtColumns_ = columns;
    builtRows_ = rows;
    builtWidth_ = width;
    builtLength_ = length;
}

bool Cloth::LayoutChanged() const {
    return !built_ || builtColumns_ != columns || builtRows_ != rows || builtWidth_ != width || builtLength_ != length;
}

void Cloth::LayOut() {
    if (LayoutChanged()) Build();
    const Transform& t = transform();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            size_t i = static_cast<size_t>(r * columns + c);
            positions_[i] = previous_[i] = t.TransformPoint(RestLocal(c, r));
            vertices_[i] = RestLocal(c, r);
        }
    ++version_;
}

void Cloth::Awake() {
    Build();
    if (AnimationSystem* system = scene().FindService<AnimationSystem>()) system->Add(*this);
}

void Cloth::OnEnable() { LayOut(); }

void Cloth::OnDestroy() {
    if (AnimationSystem* system = scene().FindService<AnimationSystem>()) system->Remove(*this);
}

void Cloth::Pin() {
    const Transform& t = transform();
    for (int c = 0; c < columns; ++c) {
        size_t i = static_cast<size_t>(c);
        positions_[i] = previous_[i] = t.TransformPoint(RestLocal(c, 0));
    }
}

void Cloth::GatherColliders() {
    // Colliders hold still within a frame: their world shapes are read once per frame.
    tubes_.clear();
    for (const Ref<ClothCapsuleCollider>& ref : capsuleColliders) {
        ClothCapsuleCollider* cap = ref.Get();
        if (!cap || !cap->isActiveAndEnabled()) continue;
        Tube tube;
        cap->WorldSegment(tube.a, tube.b, tube.ra);
        tube.ra += thickness;
        tube.rb = tube.ra;
        tubes_.push_back(tube);
    }
    for (const ClothSpherePair& pair : sphereColliders) {
        ClothSphereCollider* s1 = pair.first.Get();
        if (!s1 || !s1->isActiveAndEnabled()) continue;
        Tube tube;
        s1->WorldSphere(tube.a, tube.ra);
        if (ClothSphereCollider* s2 = pair.second.Get()) s2->WorldSphere(tube.b, tube.rb);
        else tube.b = tube.a, tube.rb = tube.ra;
        tube.ra += thickness;
        tube.rb += thickness;
        tubes_.push_back(tube);
    }
}

void Cloth::Collide() {
    const size_t first = static_cast<size_t>(columns);  // the pinned row stays where it is pinned
    for (const Tube& tube : tubes_)
        for (size_t i = first; i < positions_.size(); ++i) {
            float t;
            Vector3 p = ClosestOnSegment(positions_[i], tube.a, tube.b, t);
            PushOut(positions_[i], previous_[i], p, tube.ra + (tube.rb - tube.ra) * t);
        }
}

void Cloth::Substep(float h) {
    const Vector3 fall = gravity * (h * h);
    const float keep = 1.0f - std::clamp(damping, 0.0f, 1.0f);
    for (size_t i = static_cast<size_t>(columns); i < positions_.size(); ++i) {
        Vector3 x = positions_[i];
        positions_[i] = x + (x - previous_[i]) * keep + fall;
        previous_[i] = x;
    }
    Pin();
    const uint32_t pinned = static_cast<uint32_t>(columns);
    for (int pass = 0; pass < std::max(iterations, 1); ++pass) {
        for (const Link& l : links_) {
            Vector3& a = positions_[l.a];
            Vector3& b = positions_[l.b];
            Vector3 d = b - a;
            float len = std::sqrt(glm::dot(d, d));
            if (len < 1e-9f) continue;
            Vector3 fix = d * ((len - l.rest) / len);
            const bool aFree = l.a >= pinned, bFree = l.b >= pinned;
            if (aFree && bFree) {
                a += fix * 0.5f;
                b -= fix * 0.5f;
            } else if (aFree) {
                a += fix;
            } else if (bFree) {
                b -= fix;
            }
        }
    }
    // Last, so that every step ends with the sheet clear of the colliders.
    Collide();
}

void Cloth::Step(float dt) {
    if (LayoutChanged()) LayOut();
    // A jump of the anchor farther than the sheet is long is a teleport (a spawn, a respawn):
    // dragging the sheet after it would tear it apart, so it starts afresh where it is now.
    const float jump = std::max(width, length) * kTeleportShare;
    if (glm::distance(positions_[0], transform().TransformPoint(RestLocal(0, 0))) > jump) LayOut();
    GatherColliders();
    if (dt > 0.0f) {
        const int steps = std::clamp(static_cast<int>(std::ceil(dt / kLongestStep)), 1, kMaxSubsteps);
        const float h = std::min(dt / static_cast<float>(steps), kLongestStep);
        for (int s = 0; s < steps; ++s) Substep(h);
    } else {
        Pin();
    }
    const Matrix4 toLocal = transform().worldToLocalMatrix();
    for (size_t i = 0; i < positions_.size(); ++i) vertices_[i] = Vector3{toLocal * Vector4{positions_[i], 1.0f}};
    ++version_;
}

}  // namespace eng
