#pragma once
// A view of the scene. Cameras draw in order of `depth` (lowest first) into their viewport
// rectangle, each seeing the layers in its culling mask. The camera looks along its
// transform's +Z with +Y up; the world is left-handed, so +X is to the right of the picture.
//
// Screen points are in pixels of the whole screen (Engine::screen()), origin at the bottom
// left, y up; the z of a screen point is the distance in front of the camera along its
// forward axis. All of it works headless: the maths needs no GPU.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Geometry.h"
#include "platform/core/MathTypes.h"

namespace eng {

class Scene;

class Camera : public Behaviour {
public:
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

    bool orthographic = false;
    // Vertical field of view in degrees (perspective).
    float fieldOfView = 60.0f;
    // Half the height of the view in world units (orthographic).
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Viewport as fractions of the screen: x, y (bottom left), width, height.
    Vector4 rect{0.0f, 0.0f, 1.0f, 1.0f};
    float depth = 0.0f;
    uint32_t cullingMask = 0xffffffffu;
    ClearFlags clearFlags = ClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

    bool SeesLayer(int layer) const { return (cullingMask >> (layer & 31)) & 1u; }

    // The viewport in screen pixels (x, y, width, height).
    Vector4 pixelRect() const;
    float aspect() const;
    Matrix4 worldToCameraMatrix() const;
    Matrix4 projectionMatrix() const { return ProjectionMatrix(aspect()); }
    // Left-handed: camera-space +Z (in front) maps to depth -1 (near) .. 1 (far).
    Matrix4 ProjectionMatrix(float aspect) const;

    // Left, right, bottom, top, near, far; normals point into the view.
    void CalculateFrustumPlanes(Plane out[6]) const;
    static void FrustumPlanesFrom(const Matrix4& viewProjection, Plane out[6]);

    Vector3 WorldToScreenPoint(Vector3 world) const;
    // z is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // From the near plane through the screen point, direction of unit length.
    Ray ScreenPointToRay(Vector3 screen) const;

    // The first enabled camera tagged "MainCamera" in the scene, or null.
    static Camera* main(const Scene& scene);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
