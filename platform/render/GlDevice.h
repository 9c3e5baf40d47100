#pragma once
// The GPU half of the renderer (OpenGL 3.3 core through libepoxy): programs, the GPU copies of
// meshes and textures (uploaded on first use and when their version changes, evicted when
// unused for a while), the offscreen targets, and the passes. Private to platform/render; made
// by the Renderer only while a context is current.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"

namespace eng {

class DrawList2D;
class Mesh;
class RenderQueue;
class Texture;
struct CameraView;
struct WorldList2D;

// Where a frame goes: the window (or a capture target) of width x height pixels. The 3D
// picture is drawn at sceneScale of that and stretched; 2D screen lists are in pixels of a
// screen uiScale times smaller than the target.
struct FrameTarget {
    int width = 0;
    int height = 0;
    float sceneScale = 1.0f;
    float uiScale = 1.0f;
    bool capture = false;
};

struct Lighting {
    bool sun = false;
    Vector3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels
    Vector3 color{1.0f};
    bool shadows = false;
    Matrix4 shadowMatrix{1.0f};
    const RenderSettings* settings = nullptr;
};

class GlDevice {
public:
    GlDevice();
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    const std::string& name() const { return name_; }

    // A frame of the window starts and ends (captures and pictures drawn between frames are
    // not frames).
    void BeginFrame();
    void EndFrame();
    void BeginScene(const FrameTarget& target);
    void DrawShadows(const RenderQueue& queue, const Matrix4& lightViewProjection, int mapSize);
    // viewport: x, y, width, height as fractions of the target.
    void DrawCamera(const CameraView& view, const Vector4& viewport, Camera::ClearFlags clear, Color background,
                    const RenderQueue& queue, const Lighting& lighting, const std::vector<WorldList2D>& worldLists);
    void DrawRain(float time, float density, float speed);
    // Stretches the 3D picture onto the target.
    void FinishScene(const FrameTarget& target);
    void DrawScreenLists(const std::vector<const DrawList2D*>& lists, const FrameTarget& target);
    // The capture target's pixels, top row first.
    void ReadCapture(const FrameTarget& target, Texture& out);
    // The window's frame just drawn (before it is shown), top row first.
    void ReadFrame(const FrameTarget& target, Texture& out);
    void Finish();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string name_;
};

}  // namespace eng
