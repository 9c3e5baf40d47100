#pragma once
// Flat, textured, coloured triangles: what the UI canvases and the immediate overlay hand to
// the renderer. The renderer draws screen lists after every camera, in the order they were
// submitted, and world lists inside each camera that sees their layer.
//
// Screen lists are in pixels of the screen with the origin at the bottom left and y up, the
// same space as Camera::WorldToScreenPoint. A capture at k times the size scales them by k.
// World lists are in the units of their `model` matrix (a world-space canvas's plane).
// Textures are premultiplied by nothing: colours are straight alpha, blended over.
#include <cstdint>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/core/Services.h"

namespace eng {

class Texture;

struct Vertex2D {
    Vector2 position;
    Vector2 uv;
    // RGBA8, red in the lowest byte.
    uint32_t color;
};

struct DrawCommand2D {
    // Null draws the colour alone (a white texel).
    const Texture* texture = nullptr;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    // Scissor rectangle in the list's pixel space (x, y, width, height); width <= 0 means none.
    Vector4 clip{0, 0, 0, 0};
    // The texture's alpha is a coverage mask (font glyphs): only .a is read from it.
    bool alphaMask = false;
};

inline uint32_t PackColor(const Color& c) {
    auto b = [](float v) {
        v = v < 0 ? 0 : (v > 1 ? 1 : v);
        return static_cast<uint32_t>(v * 255.0f + 0.5f);
    };
    return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}

class DrawList2D {
public:
    std::vector<Vertex2D> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawCommand2D> commands;

    // Keeps the capacity, so a steady HUD rebuilds its list without allocating.
    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    bool empty() const { return indices.empty(); }

    // An axis-aligned quad from min to max with uvs uvMin..uvMax (uv y grows downward in the
    // picture: uv (0,0) is the texture's top-left texel).
    void AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, uint32_t color, const Texture* texture,
                 Vector4 clip = {0, 0, 0, 0}, bool alphaMask = false) {
        const Vector2 p[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
        // Screen y is up while picture rows go down: the top edge (max.y) takes uvMin.y.
        const Vector2 t[4] = {{uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}, {uvMin.x, uvMin.y}};
        AddPolygon(p, t, 4, color, texture, clip, alphaMask);
    }

    // A convex polygon as a triangle fan (filled radial images use it).
    void AddPolygon(const Vector2* points, const Vector2* uvs, int count, uint32_t color, const Texture* texture,
                    Vector4 clip = {0, 0, 0, 0}, bool alphaMask = false) {
        if (count < 3) return;
        const uint32_t base = static_cast<uint32_t>(vertices.size());
        for (int i = 0; i < count; ++i) vertices.push_back({points[i], uvs[i], color});
        Begin(texture, clip, alphaMask);
        for (int i = 1; i + 1 < count; ++i) {
            indices.push_back(base);
            indices.push_back(base + i);
            indices.push_back(base + i + 1);
        }
        commands.back().indexCount = static_cast<uint32_t>(indices.size()) - commands.back().firstIndex;
    }

private:
    // Consecutive shapes with the same texture, clip and mode share one command.
    void Begin(const Texture* texture, Vector4 clip, bool alphaMask) {
        if (!commands.empty()) {
            const DrawCommand2D& last = commands.back();
            if (last.texture == texture && last.clip == clip && last.alphaMask == alphaMask) return;
        }
        DrawCommand2D c;
        c.texture = texture;
        c.firstIndex = static_cast<uint32_t>(indices.size());
        c.clip = clip;
        c.alphaMask = alphaMask;
        commands.push_back(c);
    }
};

// A list drawn in a world-space plane: `model` maps list units to world units; cameras that
// do not see `layer` skip it.
struct WorldList2D {
    const DrawList2D* list = nullptr;
    Matrix4 model{1.0f};
    int layer = 0;
};

// The meeting point of whoever makes 2D lists (the UI, the overlay) and the renderer, so that
// neither has to know the other. Producers add lists during their Render hook (so they are
// installed before the renderer); the renderer draws them in its Render hook, may draw them
// again for a capture, and empties the queue in its EndFrame. Lists must stay alive and
// unchanged until then. Headless nothing draws them, but the queue behaves the same.
class Submissions2D : public EngineService {
public:
    std::vector<const DrawList2D*> screen;
    std::vector<WorldList2D> world;

    void SubmitScreen(const DrawList2D& list) {
        if (!list.empty()) screen.push_back(&list);
    }
    void SubmitWorld(const DrawList2D& list, const Matrix4& model, int layer) {
        if (!list.empty()) world.push_back({&list, model, layer});
    }
    void EndFrame(Scene&) override {
        screen.clear();
        world.clear();
    }
};

}  // namespace eng
