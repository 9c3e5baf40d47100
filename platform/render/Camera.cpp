/*
 * Builds a camera's view and projection matrices from its transform, lens fields and viewport, and
 * uses them to map points between world and screen. The matrices are worked out again on each
 * call, so a moved camera needs no update step. Enabled cameras register in the RenderWorld list
 * that main() searches.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderWorld.h"

namespace eng {

Vector4 Camera::pixelRect() const {
    const Screen& s = engine().screen();
    return {rect.x * s.width, rect.y * s.height, rect.z * s.width, rect.w * s.height};
}

// A viewport without height gives 1 instead of a division by zero.
float Camera::aspect() const {
    Vector4 r = pixelRect();
    return r.w > 0.0f ? r.z / r.w : 1.0f;
}

// Inverts translation times rotation. The transform's scale is left out, so a scaled object does
// not stretch its camera's picture.
Matrix4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    Matrix4 m = glm::translate(Matrix4{1.0f}, t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(m);
}

Matrix4 Camera::ProjectionMatrix(float a) const {
    if (orthographic) {
        float h = orthographicSize, w = orthographicSize * a;
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

void Camera::FrustumPlanesFrom(const Matrix4& m, Plane out[6]) {
    // Rows of the matrix (glm is column-major).
    auto row = [&](int i) { return Vector4{m[0][i], m[1][i], m[2][i], m[3][i]}; };
    const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    const Vector4 p[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (int i = 0; i < 6; ++i) {
        // Dividing by the normal's length makes distance a true length; a point p is inside a
        // plane when dot(normal, p) + distance >= 0.
        float len = glm::length(Vector3{p[i]});
        out[i].normal = Vector3{p[i]} / len;
        out[i].distance = p[i].w / len;
    }
}

void Camera::CalculateFrustumPlanes(Plane out[6]) const { FrustumPlanesFrom(projectionMatrix() * worldToCameraMatrix(), out); }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Matrix4 view = worldToCameraMatrix();
    Vector4 clip = projectionMatrix() * view * Vector4{world, 1.0f};
    const float depthInFront = (view * Vector4{world, 1.0f}).z;
    Vector3 ndc = Vector3{clip} / clip.w;
    Vector4 r = pixelRect();
    return {r.x + (ndc.x + 1.0f) * 0.5f * r.z, r.y + (ndc.y + 1.0f) * 0.5f * r.w, depthInFront};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Ray ray = ScreenPointToRay(screen);
    // Along the ray until the camera-space depth reaches screen.z.
    Vector3 fwd = transform().forward();
    Vector3 camPos = transform().position();
    float along = glm::dot(ray.direction, fwd);
    // The ray starts on the near plane, so the depth already covered is subtracted. At the
    // picture's centre with near 0.3 and screen.z 10, along is 1 and the ray runs 9.7 units.
    float start = glm::dot(ray.origin - camPos, fwd);
    return ray.GetPoint(along > 1e-6f ? (screen.z - start) / along : 0.0f);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    Vector4 r = pixelRect();
    // A viewport without width or height falls back to its centre, ndc 0.
    Vector2 ndc{r.z > 0 ? (screen.x - r.x) / r.z * 2.0f - 1.0f : 0.0f, r.w > 0 ? (screen.y - r.y) / r.w * 2.0f - 1.0f : 0.0f};
    Matrix4 inv = glm::inverse(projectionMatrix() * worldToCameraMatrix());
    Vector4 a = inv * Vector4{ndc, -1.0f, 1.0f};
    Vector4 b = inv * Vector4{ndc, 1.0f, 1.0f};
    // Under perspective the unprojected points have w other than 1, so both need the divide before
    // their difference is a direction.
    Vector3 pa = Vector3{a} / a.w, pb = Vector3{b} / b.w;
    return {pa, glm::normalize(pb - pa)};
}

Camera* Camera::main(const Scene& scene) {
    if (RenderWorld* w = scene.FindService<RenderWorld>())
        for (Camera* c : w->cameras)
            if (c->gameObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

void Camera::OnEnable() { RenderWorld::Track(&RenderWorld::cameras, this, true); }
void Camera::OnDisable() { RenderWorld::Track(&RenderWorld::cameras, this, false); }

}  // namespace eng
