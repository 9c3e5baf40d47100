#include "platform/render/ReferenceCubeFrame.h"

#include <epoxy/gl.h>

#include <vector>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Mathf.h"
#include "platform/render/GlProgram.h"
#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"

namespace eng {

namespace {

constexpr int kAcross = 50, kDeep = 40;

constexpr const char* kVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 4) in vec3 aOffset;
uniform mat4 uViewProjection;
uniform vec3 uLightDirection;
out vec3 vColor;
void main() {
    vec3 albedo = vec3(0.8, 0.5, 0.3);
    vec3 ambient = mix(vec3(0.30, 0.27, 0.24), vec3(0.45, 0.50, 0.60), aNormal.y * 0.5 + 0.5);
    vColor = albedo * (ambient + max(dot(aNormal, -uLightDirection), 0.0));
    gl_Position = uViewProjection * vec4(aPosition + aOffset, 1.0);
}
)";

constexpr const char* kFragment = R"(in vec3 vColor;
out vec4 oColor;
void main() { oColor = vec4(vColor, 1.0); }
)";

}  // namespace

struct ReferenceCubeFrame::Impl {
    GlProgram program;
    GLuint vao = 0, vertices = 0, indices = 0, offsets = 0;
    GLsizei indexCount = 0;
};

ReferenceCubeFrame::ReferenceCubeFrame() : impl_(std::make_unique<Impl>()) {
    Impl& d = *impl_;
    d.program.Build(kVertex, kFragment);
    const MeshPtr cube = Primitives::Box();
    std::vector<Vector3> offsets;
    for (int z = 0; z < kDeep; ++z)
        for (int x = 0; x < kAcross; ++x) offsets.push_back({(x - kAcross / 2) * 2.0f, 0.0f, z * 2.0f});
    glGenVertexArrays(1, &d.vao);
    glBindVertexArray(d.vao);
    GLuint buffers[3];
    glGenBuffers(3, buffers);
    d.vertices = buffers[0];
    d.indices = buffers[1];
    d.offsets = buffers[2];
    glBindBuffer(GL_ARRAY_BUFFER, d.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(cube->vertices().size() * sizeof(MeshVertex)),
                 cube->vertices().data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glBindBuffer(GL_ARRAY_BUFFER, d.offsets);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(offsets.size() * sizeof(Vector3)), offsets.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), nullptr);
    glVertexAttribDivisor(4, 1);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(cube->indices().size() * sizeof(uint32_t)),
                 cube->indices().data(), GL_STATIC_DRAW);
    d.indexCount = static_cast<GLsizei>(cube->indices().size());
    glBindVertexArray(0);
}

ReferenceCubeFrame::~ReferenceCubeFrame() {
    Impl& d = *impl_;
    GLuint buffers[] = {d.vertices, d.indices, d.offsets};
    glDeleteBuffers(3, buffers);
    glDeleteVertexArrays(1, &d.vao);
    d.program.Destroy();
}

void ReferenceCubeFrame::Draw(int width, int height) {
    Impl& d = *impl_;
    // Seen at a slant from above, the nearest row at the foot of the screen.
    const Vector3 eye{0.0f, 30.0f, -45.0f};
    const Matrix4 view = glm::lookAtLH(eye, eye + Euler(30.0f, 0.0f, 0.0f) * kForward, kUp);
    const Matrix4 projection = glm::perspectiveLH_NO(glm::radians(60.0f), static_cast<float>(width) / height, 0.3f, 1000.0f);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glClearColor(0.70f, 0.82f, 0.95f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    d.program.Use();
    d.program.Set("uViewProjection", projection * view);
    d.program.Set("uLightDirection", Euler(50.0f, 30.0f, 0.0f) * kForward);
    glBindVertexArray(d.vao);
    glDrawElementsInstanced(GL_TRIANGLES, d.indexCount, GL_UNSIGNED_INT, nullptr, kAcross * kDeep);
    glBindVertexArray(0);
}

void ReferenceCubeFrame::Finish() { glFinish(); }

}  // namespace eng
