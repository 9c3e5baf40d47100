#pragma once
// A linked GLSL program and the source text both contexts compile. Every shader of the renderer
// is written once, without a version line: desktop OpenGL 3.3 gets "#version 330 core", OpenGL
// ES 3.0 gets "#version 300 es" and high precision for floats, integers and shadow samplers
// (a fragment stage of ES has no default float precision). Private to platform/render; use it
// only while a context is current.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/MathTypes.h"

namespace eng {

// Whether the current context is OpenGL ES.
bool GlContextIsEs();

// The text a stage compiles: the context's version line and precisions, then `defines`, then
// `body`.
std::string GlShaderSource(std::string_view body, bool es, std::string_view defines = {});

class GlProgram {
public:
    // Compiles and links the two stages for the current context; throws with the driver's log.
    void Build(std::string_view vertex, std::string_view fragment, std::string_view defines = {});
    void Use() const;
    // Names are string literals, so their address is their identity: no string is built.
    int Loc(const char* name);
    void Set(const char* n, const Matrix4& m);
    void Set(const char* n, Vector4 v);
    void Set(const char* n, Vector3 v);
    void Set(const char* n, Vector2 v);
    void Set(const char* n, float v);
    void Set(const char* n, int v);
    void Destroy();

private:
    unsigned id_ = 0;
    std::vector<std::pair<const char*, int>> locations_;
};

}  // namespace eng
