#include "platform/render/GlDevice.h"

#include <epoxy/gl.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/DrawList2D.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlShaders.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/Texture.h"

namespace eng {

namespace {

// GPU copies unused for this many frames are freed.
constexpr uint64_t kEvictAfterFrames = 600;

// The GPU side of one Mesh. `version` is the mesh version last uploaded and `lastUsed` the frame
// of the last draw, which Evict reads.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    uint32_t version = 0;
    GLsizei indexCount = 0;
    uint64_t lastUsed = 0;
};

struct GpuTexture {
    GLuint id = 0;
    uint32_t version = 0;
    uint64_t lastUsed = 0;
};

// A colour buffer and a depth buffer of one size.
struct Target {
    // `fbo` doubles as the sign that the target exists: zero means nothing is allocated.
    GLuint fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;
    bool colorIsTexture = false;
    // Keeps the buffers while the size stays the same and rebuilds them otherwise. The new
    // framebuffer is left bound, but the early return binds nothing, so callers bind the target
    // themselves.
    void Ensure(int w, int h, bool texture) {
        if (fbo && w == width && h == height) return;
        // Must run before colorIsTexture is overwritten, because Release reads the old value to
        // know which kind of object `color` names.
        Release();
        width = w;
        height = h;
        colorIsTexture = texture;
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        if (texture) {
            glGenTextures(1, &color);
            glBindTexture(GL_TEXTURE_2D, color);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        } else {
            glGenRenderbuffers(1, &color);
            glBindRenderbuffer(GL_RENDERBUFFER, color);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        }
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        // Depth is a renderbuffer because it is tested against while drawing and not sampled
        // afterwards; FinishScene copies colour alone.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("offscreen target incomplete");
    }
    void Release() {
        if (!fbo) return;
        glDeleteFramebuffers(1, &fbo);
        if (colorIsTexture) glDeleteTextures(1, &color);
        else glDeleteRenderbuffers(1, &color);
        glDeleteRenderbuffers(1, &depth);
        fbo = color = depth = 0;
    }
};

// Wrap modes other than Repeat clamp to the edge texel.
GLint GlWrap(Texture::Wrap w) { return w == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE; }

}  // namespace

struct GlDevice::Impl {
    // The mesh programs by variant: 1 with shadows, 2 two-sided lit.
    GlProgram mesh[4];
    GlProgram depth, sky, rain, effect, flat;
    std::unordered_map<uint64_t, GpuMesh> meshes;
    std::unordered_map<uint64_t, GpuTexture> textures;
    GLuint white = 0;
    GLuint emptyVao = 0;
    GLuint instanceVbo = 0, shadowInstanceVbo = 0;
    GLuint effectVao = 0, effectVbo = 0;
    GLuint flatVao = 0, flatVbo = 0, flatIbo = 0;
    GLuint shadowFbo = 0, shadowMap = 0;
    int shadowSize = 0;
    // The window's own framebuffer (0), drawn into directly whenever the 3D picture is full
    // size: nothing to copy. Drawn smaller, the picture goes to scene[0] and is stretched onto
    // the window; a capture's goes to scene[1] and then into `capture`.
    Target window;
    Target scene[2];
    Target capture;
    Target* current = nullptr;
    uint64_t frame = 0;
    // A fence after each of the last two frames. A swap does not always wait for the GPU (an
    // offscreen window's does not, nor a driver's that queues freely): without these the game
    // could run frames ahead of the GPU, each holding its commands and buffers in memory.
    GLsync inFlight[2] = {};

    // Returns the GPU copy of a mesh, uploading when it is new or its version differs. The
    // reference stays good while other meshes are added, since unordered_map does not move its
    // elements; Evict may end it, and that runs from BeginFrame.
    GpuMesh& Upload(const Mesh& m) {
        // A mesh seen for the first time gets an entry of zeros here, so vao == 0 marks it as not
        // yet created.
        GpuMesh& g = meshes[m.id()];
        g.lastUsed = frame;
        if (g.vao && g.version == m.version()) return g;
        if (!g.vao) {
            glGenVertexArrays(1, &g.vao);
            glGenBuffers(1, &g.vbo);
            glGenBuffers(1, &g.ibo);
            glBindVertexArray(g.vao);
            glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
            // The index buffer binding is recorded in the bound vertex array. That is why the
            // other branch rebinds the vertex array and the vertex buffer but not the index
            // buffer.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
            const GLsizei stride = sizeof(MeshVertex);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
            glEnableVertexAttribArray(2);
            glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
            glEnableVertexAttribArray(3);
            glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, color)));
            for (int i = 0; i < 4; ++i) {
                // Attributes 4 to 7 are the four columns of the instance matrix. Divisor 1 moves
                // them on once per instance instead of once per vertex; PointInstances supplies
                // their buffer and offset before each draw.
                glEnableVertexAttribArray(4 + i);
                glVertexAttribDivisor(4 + i, 1);
            }
        } else {
            glBindVertexArray(g.vao);
            glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        }
        // Orphaning each time lets a mesh that changes every frame (cloth) stream without stalls.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.vertices().size() * sizeof(MeshVertex)),
                     m.vertices().data(), GL_DYNAMIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices().size() * sizeof(uint32_t)),
                     m.indices().data(), GL_DYNAMIC_DRAW);
        g.indexCount = static_cast<GLsizei>(m.indices().size());
        g.version = m.version();
        return g;
    }

    // Returns the GL name to bind, uploading the pixels when the texture is new or changed. An
    // upload binds to the active texture unit, so callers select unit 0 first; otherwise the
    // shadow map on unit 1 could be displaced.
    GLuint Bind(const Texture* t) {
        // A null or empty texture draws as plain white, which leaves the colour it is multiplied
        // with alone.
        if (!t || t->width() == 0 || t->height() == 0) return white;
        GpuTexture& g = textures[t->id()];
        g.lastUsed = frame;
        if (!g.id || g.version != t->version()) {
            if (!g.id) glGenTextures(1, &g.id);
            glBindTexture(GL_TEXTURE_2D, g.id);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         t->pixels().data());
            // Filter, wrap and mipmaps are read during an upload, so a change to one of them shows
            // once the texture's version changes.
            const bool linear = t->filter == Texture::Filter::Linear;
            if (t->mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                            t->mipmaps ? (linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST)
                                       : (linear ? GL_LINEAR : GL_NEAREST));
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GlWrap(t->wrap));
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GlWrap(t->wrap));
            g.version = t->version();
        }
        return g.id;
    }

    // Frees copies not used for more than kEvictAfterFrames frames. BeginFrame calls it every 60
    // frames: a mesh last drawn in frame 30 is kept at frame 600 (570 frames idle) and freed at
    // 660 (630 idle). If it is drawn again, Upload or Bind makes a new copy.
    void Evict() {
        for (auto it = meshes.begin(); it != meshes.end();) {
            if (frame - it->second.lastUsed > kEvictAfterFrames) {
                glDeleteVertexArrays(1, &it->second.vao);
                glDeleteBuffers(1, &it->second.vbo);
                glDeleteBuffers(1, &it->second.ibo);
                // erase returns the next entry, so the loop advances either here or in the else
                // branch, not in both.
                it = meshes.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = textures.begin(); it != textures.end();) {
            if (frame - it->second.lastUsed > kEvictAfterFrames) {
                glDeleteTextures(1, &it->second.id);
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Aims the matrix attributes of the bound vertex array at instance `first`. GL 3.3 has no draw
    // call with a base instance, so the offset goes into the pointers: first 3 starts at byte 192,
    // and its columns follow 16 bytes apart. The mesh's vertex array must be bound before the
    // call.
    void PointInstances(GLuint buffer, uint32_t first) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        for (int i = 0; i < 4; ++i)
            glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4),
                                  reinterpret_cast<void*>(first * sizeof(Matrix4) + i * sizeof(Vector4)));
    }

    void EnsureShadowMap(int size) {
        if (shadowFbo && size == shadowSize) return;
        if (shadowFbo) {
            glDeleteFramebuffers(1, &shadowFbo);
            glDeleteTextures(1, &shadowMap);
        }
        shadowSize = size;
        glGenTextures(1, &shadowMap);
        glBindTexture(GL_TEXTURE_2D, shadowMap);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &shadowFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
    }

    // Uploads one list and draws its commands in order. The caller has put the flat program in use
    // and set blending, depth and culling. `clipScale` turns list units into target pixels for the
    // scissor; lists in a world plane pass scissor false, as their clip rectangles are not in
    // pixels.
    void DrawFlat(const DrawList2D& list, const Matrix4& matrix, float clipScale, bool scissor) {
        if (list.empty()) return;
        // Bound before the index buffer, because that binding is stored in whichever vertex array
        // is current.
        glBindVertexArray(flatVao);
        glBindBuffer(GL_ARRAY_BUFFER, flatVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex2D)),
                     list.vertices.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, flatIbo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
                     list.indices.data(), GL_STREAM_DRAW);
        flat.Set("uMatrix", matrix);
        for (const DrawCommand2D& c : list.commands) {
            if (c.indexCount == 0) continue;
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, Bind(c.texture));
            flat.Set("uAlphaMask", c.alphaMask ? 1 : 0);
            if (scissor && c.clip.z > 0 && c.clip.w > 0) {
                glEnable(GL_SCISSOR_TEST);
                // glScissor counts in target pixels from the bottom left, whatever the matrix
                // does. In a capture with clipScale 2, a clip of (100, 50, 200, 80) becomes (200,
                // 100, 400, 160).
                glScissor(static_cast<GLint>(c.clip.x * clipScale), static_cast<GLint>(c.clip.y * clipScale),
                          static_cast<GLsizei>(c.clip.z * clipScale), static_cast<GLsizei>(c.clip.w * clipScale));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<size_t>(c.firstIndex) * sizeof(uint32_t)));
        }
        // Clears and framebuffer copies obey the scissor too, so it must not stay on after the
        // last command.
        glDisable(GL_SCISSOR_TEST);
    }
};

GlDevice::GlDevice() : impl_(std::make_unique<Impl>()) {
    // OpenGL 3.3 on a desktop, OpenGL ES 3.0 on a phone: the renderer asks for nothing beyond
    // what both give (no desktop-only call; one shader text for both).
    if (epoxy_gl_version() < (GlContextIsEs() ? 30 : 33))
        throw std::runtime_error("neither OpenGL 3.3 nor OpenGL ES 3.0 is available");
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    name_ = std::string(renderer ? renderer : "?") + " / " + (version ? version : "?");
    Impl& d = *impl_;
    for (int v = 0; v < 4; ++v) {
        const std::string defines = std::string("#define SHADOWS ") + ((v & 1) ? "1" : "0") + "\n#define TWO_SIDED " +
                                    ((v & 2) ? "1" : "0") + "\n";
        d.mesh[v].Build(shaders::kMeshVertex, shaders::kMeshFragment, defines);
    }
    d.depth.Build(shaders::kDepthVertex, shaders::kDepthFragment);
    d.sky.Build(shaders::kSkyVertex, shaders::kSkyFragment);
    d.rain.Build(shaders::kFullscreenVertex, shaders::kRainFragment);
    d.effect.Build(shaders::kEffectVertex, shaders::kEffectFragment);
    d.flat.Build(shaders::k2DVertex, shaders::k2DFragment);

    const uint32_t whitePixel = 0xffffffffu;
    glGenTextures(1, &d.white);
    glBindTexture(GL_TEXTURE_2D, d.white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &whitePixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenVertexArrays(1, &d.emptyVao);
    glGenBuffers(1, &d.instanceVbo);
    glGenBuffers(1, &d.shadowInstanceVbo);

    glGenVertexArrays(1, &d.effectVao);
    glGenBuffers(1, &d.effectVbo);
    glBindVertexArray(d.effectVao);
    glBindBuffer(GL_ARRAY_BUFFER, d.effectVbo);
    const GLsizei es = sizeof(EffectVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, es, reinterpret_cast<void*>(offsetof(EffectVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, es, reinterpret_cast<void*>(offsetof(EffectVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, es, reinterpret_cast<void*>(offsetof(EffectVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, es, reinterpret_cast<void*>(offsetof(EffectVertex, shape)));

    glGenVertexArrays(1, &d.flatVao);
    glGenBuffers(1, &d.flatVbo);
    glGenBuffers(1, &d.flatIbo);
    glBindVertexArray(d.flatVao);
    glBindBuffer(GL_ARRAY_BUFFER, d.flatVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.flatIbo);
    const GLsizei fs = sizeof(Vertex2D);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, fs, reinterpret_cast<void*>(offsetof(Vertex2D, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, fs, reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, fs, reinterpret_cast<void*>(offsetof(Vertex2D, color)));
    glBindVertexArray(0);

    for (GlProgram& p : d.mesh) {
        p.Use();
        p.Set("uTexture", 0);
        p.Set("uShadowMap", 1);
    }
    d.flat.Use();
    d.flat.Set("uTexture", 0);
    // Our triangles are clockwise from the front: the world is left-handed.
    glFrontFace(GL_CW);
}

GlDevice::~GlDevice() {
    Impl& d = *impl_;
    for (GLsync fence : d.inFlight)
        if (fence) glDeleteSync(fence);
    for (auto& [id, m] : d.meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [id, t] : d.textures) glDeleteTextures(1, &t.id);
    for (Target& t : d.scene) t.Release();
    d.capture.Release();
    if (d.shadowFbo) {
        glDeleteFramebuffers(1, &d.shadowFbo);
        glDeleteTextures(1, &d.shadowMap);
    }
    GLuint buffers[] = {d.instanceVbo, d.shadowInstanceVbo, d.effectVbo, d.flatVbo, d.flatIbo};
    glDeleteBuffers(5, buffers);
    GLuint vaos[] = {d.emptyVao, d.effectVao, d.flatVao};
    glDeleteVertexArrays(3, vaos);
    glDeleteTextures(1, &d.white);
    for (GlProgram& p : d.mesh) p.Destroy();
    for (GlProgram* p : {&d.depth, &d.sky, &d.rain, &d.effect, &d.flat}) p->Destroy();
}

void GlDevice::BeginFrame() {
    Impl& d = *impl_;
    ++d.frame;
    // At most two frames in flight: this one waits for the GPU to finish the one before last.
    if (GLsync& fence = d.inFlight[d.frame % 2]) {
        glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, 5'000'000'000ull);
        glDeleteSync(fence);
        fence = nullptr;
    }
    if (d.frame % 60 == 0) d.Evict();
}

void GlDevice::EndFrame() {
    Impl& d = *impl_;
    GLsync& fence = d.inFlight[d.frame % 2];
    if (fence) glDeleteSync(fence);
    fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void GlDevice::BeginScene(const FrameTarget& target) {
    Impl& d = *impl_;
    const int w = std::max(1, static_cast<int>(target.width * target.sceneScale + 0.5f));
    const int h = std::max(1, static_cast<int>(target.height * target.sceneScale + 0.5f));
    Target* t = &d.scene[target.capture ? 1 : 0];
    if (!target.capture && w == target.width && h == target.height) {
        // Nobody needs this picture but the window: it frees the offscreen one it no longer uses.
        d.scene[0].Release();
        d.window.width = w;
        d.window.height = h;
        t = &d.window;
    } else {
        t->Ensure(w, h, false);
    }
    d.current = t;
    glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
    glViewport(0, 0, w, h);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Renders the casters' depth as seen from the light, then goes back to the scene target. It must
// come before the cameras that sample the map.
void GlDevice::DrawShadows(const RenderQueue& q, const Matrix4& lightViewProjection, int mapSize) {
    Impl& d = *impl_;
    d.EnsureShadowMap(mapSize);
    glBindFramebuffer(GL_FRAMEBUFFER, d.shadowFbo);
    glViewport(0, 0, mapSize, mapSize);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Both sides of a surface cast, so open and single-sided meshes throw a shadow whichever way
    // they face the light.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth a little away from the light, more so on steep slopes, so that a lit
    // surface does not shadow itself.
    glPolygonOffset(1.5f, 3.0f);
    d.depth.Use();
    d.depth.Set("uViewProjection", lightViewProjection);
    glBindBuffer(GL_ARRAY_BUFFER, d.shadowInstanceVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(q.shadowInstances.size() * sizeof(Matrix4)),
                 q.shadowInstances.data(), GL_STREAM_DRAW);
    for (const MeshBatch& b : q.shadowCasters) {
        // Upload may bind the mesh's own vertex buffer and its early return binds no vertex array;
        // hence the vertex array and the instance buffer are bound again after it.
        GpuMesh& g = d.Upload(*b.mesh);
        glBindVertexArray(g.vao);
        d.PointInstances(d.shadowInstanceVbo, b.firstInstance);
        glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(b.count));
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, d.current ? d.current->fbo : 0);
}

void GlDevice::DrawCamera(const CameraView& view, const Vector4& vp, Camera::ClearFlags clear, Color background,
                          const RenderQueue& q, const Lighting& light, const std::vector<WorldList2D>& worldLists) {
    Impl& d = *impl_;
    Target& t = *d.current;
    const GLint x = static_cast<GLint>(vp.x * t.width), y = static_cast<GLint>(vp.y * t.height);
    const GLsizei w = static_cast<GLsizei>(vp.z * t.width), h = static_cast<GLsizei>(vp.w * t.height);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);
    const RenderSettings& rs = *light.settings;
    if (clear == Camera::ClearFlags::SolidColor) {
        glClearColor(background.r, background.g, background.b, background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (clear == Camera::ClearFlags::Skybox || clear == Camera::ClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    const bool shadows = light.shadows && d.shadowFbo;
    // Each variant gets this camera's uniforms when it is first used for it.
    GlProgram* current = nullptr;
    bool prepared[4] = {};
    const Material* bound = nullptr;
    auto useProgram = [&](int variant) -> GlProgram& {
        GlProgram& m = d.mesh[variant];
        if (&m != current) {
            m.Use();
            current = &m;
            bound = nullptr;
        }
        if (prepared[variant]) return m;
        prepared[variant] = true;
        m.Set("uViewProjection", view.viewProjection);
        m.Set("uShadowMatrix", light.shadowMatrix);
        m.Set("uLightDirection", light.direction);
        m.Set("uLightColor", light.sun ? light.color : Vector3{0.0f});
        m.Set("uAmbientSky", Vector3(rs.ambientSky));
        m.Set("uAmbientGround", Vector3(rs.ambientGround));
        m.Set("uShadowTexel", d.shadowSize > 0 ? 1.0f / d.shadowSize : 0.0f);
        m.Set("uCameraPosition", view.position);
        m.Set("uFogColor", Vector3(rs.fogColor));
        m.Set("uFogRange", Vector2{rs.fogStart, rs.fogEnd});
        return m;
    };
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, d.shadowMap);
    glBindBuffer(GL_ARRAY_BUFFER, d.instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(q.instances.size() * sizeof(Matrix4)), q.instances.data(),
                 GL_STREAM_DRAW);

    auto useMaterial = [&](const Material& mat, bool shadowed) {
        // Unlit things need neither the shadow nor the back face's light; things no shadow
        // reaches need no shadow either.
        GlProgram& m = useProgram((mat.lit && shadows && shadowed ? 1 : 0) | (mat.lit && mat.doubleSided ? 2 : 0));
        if (&mat == bound) return;
        bound = &mat;
        m.Set("uColor", mat.color);
        m.Set("uEmission", Vector3(mat.emissionColor));
        m.Set("uLit", mat.lit ? 1 : 0);
        m.Set("uFog", mat.receiveFog && rs.fog ? 1 : 0);
        m.Set("uUseTexture", mat.mainTexture ? 1 : 0);
        m.Set("uTexTransform", Vector4{mat.mainTextureScale, mat.mainTextureOffset});
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, d.Bind(mat.mainTexture.get()));
        if (mat.doubleSided) glDisable(GL_CULL_FACE);
        else glEnable(GL_CULL_FACE);
    };
    auto drawMesh = [&](const Mesh& mesh, uint32_t first, uint32_t count, uint32_t firstIndex = 0,
                        uint32_t indexCount = 0) {
        GpuMesh& g = d.Upload(mesh);
        glBindVertexArray(g.vao);
        d.PointInstances(d.instanceVbo, first);
        glDrawElementsInstanced(GL_TRIANGLES, indexCount ? static_cast<GLsizei>(indexCount) : g.indexCount,
                                GL_UNSIGNED_INT, reinterpret_cast<void*>(static_cast<size_t>(firstIndex) * sizeof(uint32_t)),
                                static_cast<GLsizei>(count));
    };

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const MeshBatch& b : q.opaque) {
        useMaterial(*b.material, b.shadowed);
        drawMesh(*b.mesh, b.firstInstance, b.count, b.firstIndex, b.indexCount);
    }

    if (clear == Camera::ClearFlags::Skybox) {
        // After the opaque things: depth-tested against the far plane, so only the open sky
        // is shaded.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_FALSE);
        d.sky.Use();
        d.sky.Set("uInverseViewProjection", glm::inverse(view.viewProjection));
        d.sky.Set("uTop", Vector3(rs.skyTop));
        d.sky.Set("uHorizon", Vector3(rs.skyHorizon));
        d.sky.Set("uGround", Vector3(rs.skyGround));
        d.sky.Set("uSunDirection", light.direction);
        d.sky.Set("uSunColor", light.sun ? light.color : Vector3{0.0f});
        glBindVertexArray(d.emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glDepthMask(GL_TRUE);
        current = nullptr;
    }

    // Blended things, back to front; they test depth but leave it alone.
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glBindBuffer(GL_ARRAY_BUFFER, d.effectVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(q.effectVertices.size() * sizeof(EffectVertex)),
                 q.effectVertices.data(), GL_STREAM_DRAW);
    bool effectBound = false;
    for (const BlendItem& item : q.blended) {
        glBlendFunc(GL_SRC_ALPHA, item.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        if (item.mesh) {
            if (effectBound) {
                current = nullptr;
                effectBound = false;
            }
            useMaterial(*item.material, true);
            drawMesh(*item.mesh, item.instance, 1);
        } else {
            if (!effectBound) {
                d.effect.Use();
                d.effect.Set("uViewProjection", view.viewProjection);
                glDisable(GL_CULL_FACE);
                effectBound = true;
            }
            glBindVertexArray(d.effectVao);
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(item.firstVertex), static_cast<GLsizei>(item.vertexCount));
        }
    }

    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    if (!worldLists.empty()) {
        d.flat.Use();
        for (const WorldList2D& wl : worldLists)
            if (view.cullingMask >> (wl.layer & 31) & 1u) d.DrawFlat(*wl.list, view.viewProjection * wl.model, 1.0f, false);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Blends one triangle over the whole scene target, across all camera viewports and without a depth
// test. It belongs after the cameras and before FinishScene.
void GlDevice::DrawRain(float time, float density, float speed) {
    Impl& d = *impl_;
    Target& t = *d.current;
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glViewport(0, 0, t.width, t.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    d.rain.Use();
    d.rain.Set("uTime", time);
    d.rain.Set("uDensity", density);
    d.rain.Set("uSpeed", speed);
    d.rain.Set("uSize", Vector2{static_cast<float>(t.width), static_cast<float>(t.height)});
    glBindVertexArray(d.emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_BLEND);
}

void GlDevice::FinishScene(const FrameTarget& target) {
    Impl& d = *impl_;
    Target& s = *d.current;
    GLuint dst = 0;
    if (&s == &d.window) {
        glViewport(0, 0, target.width, target.height);
        return;
    }
    if (target.capture) {
        d.capture.Ensure(target.width, target.height, false);
        dst = d.capture.fbo;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, dst);
    const bool same = s.width == target.width && s.height == target.height;
    glBlitFramebuffer(0, 0, s.width, s.height, 0, 0, target.width, target.height, GL_COLOR_BUFFER_BIT,
                      same ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, dst);
    glViewport(0, 0, target.width, target.height);
}

// Paints on the framebuffer FinishScene left bound, so it must follow that call. The lists are
// drawn at the target's size and stay sharp when the scene is scaled.
void GlDevice::DrawScreenLists(const std::vector<const DrawList2D*>& lists, const FrameTarget& target) {
    if (lists.empty()) return;
    Impl& d = *impl_;
    glDisable(GL_DEPTH_TEST);
    // AddQuad winds its corners counter-clockwise, which is the back side under this device's
    // clockwise front; culling would remove the quads.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    d.flat.Use();
    // Lists are in pixels of the screen; a capture k times larger scales them by k.
    const float w = target.width / target.uiScale, h = target.height / target.uiScale;
    // With a capture 3840 wide and uiScale 2, the matrix spans 1920 list units, so a list made for
    // the screen fills the larger picture.
    const Matrix4 ortho = glm::ortho(0.0f, w, 0.0f, h, -1.0f, 1.0f);
    for (const DrawList2D* l : lists) d.DrawFlat(*l, ortho, target.uiScale, true);
    glDisable(GL_BLEND);
}

namespace {

// Reads a framebuffer's colour into a picture, top row first and opaque.
void ReadPixels(GLuint fbo, int width, int height, Texture& out) {
    out.Resize(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    // The window's picture is in the back buffer until the buffers are swapped, so it has to be
    // read before that.
    if (fbo == 0) glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    // GL reads bottom row first; pictures keep the top row first.
    const size_t stride = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> row(stride);
    // Swaps rows from the outside in. With height 5 rows 0 and 4 and rows 1 and 3 change places,
    // and the middle row stays.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = out.data() + stride * y;
        uint8_t* b = out.data() + stride * (height - 1 - y);
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
    const size_t bytes = stride * height;
    // Blending leaves alpha values below 255 in the framebuffer, which would make the saved
    // picture partly see-through.
    for (size_t i = 3; i < bytes; i += 4) out.data()[i] = 255;
    out.Touch();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace

// Reads the buffer FinishScene filled for a capture target; `target` must be the same one, as its
// size sets how much is read.
void GlDevice::ReadCapture(const FrameTarget& target, Texture& out) {
    ReadPixels(impl_->capture.fbo, target.width, target.height, out);
}

void GlDevice::ReadFrame(const FrameTarget& target, Texture& out) { ReadPixels(0, target.width, target.height, out); }

// Blocks until the GPU has carried out the commands issued so far.
void GlDevice::Finish() { glFinish(); }

}  // namespace eng
