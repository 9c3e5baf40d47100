#pragma once
// A headless engine with input and UI, and a scale-1 screen canvas (canvas units are screen
// pixels) on a 1280 x 720 screen, for the UI tests.
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/render/DrawList2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiObjects.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/TestEngine.h"

namespace uitest {

using namespace eng;

struct UiFixture : ::testing::Test {
    testsupport::TestEngine t;
    Input& input = InstallInput(t.engine());
    UiSystem& ui = InstallUi(t.engine());
    Canvas* canvas = nullptr;

    UiFixture() {
        t.Load();
        GameObject& root = CreateUiObject(t.scene(), "Canvas");
        canvas = &root.AddComponent<Canvas>();
    }
    Transform* root() const { return &canvas->transform(); }
    Scene& scene() { return t.scene(); }

    // A box of `size` whose lower-left corner is at `corner` in screen pixels.
    GameObject& Box(const char* name, Vector2 corner, Vector2 size, Transform* parent = nullptr) {
        GameObject& go = CreateUiObject(scene(), name, parent ? parent : root());
        auto* rt = go.GetComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(corner);
        return go;
    }
    void Frame(int n = 1) { t.Step(n, 1.0 / 30.0); }
    void Click(Vector2 p) {
        input.MoveMouse(p);
        input.PressMouseButton(0);
        Frame();
        input.ReleaseMouseButton(0);
        Frame();
    }
};

// Keeps what was queued for drawing in a frame; install it after the UI, as a renderer is.
struct QueueReader : EngineService {
    explicit QueueReader(Engine& e) : engine(e) {}
    Engine& engine;
    std::vector<const DrawList2D*> screen;
    std::vector<WorldList2D> world;
    void Render(Scene&) override {
        screen = engine.Service<Submissions2D>().screen;
        world = engine.Service<Submissions2D>().world;
    }
};

// Total area of a draw list's triangles.
inline float Area(const DrawList2D& list) {
    float a = 0;
    for (size_t i = 0; i + 2 < list.indices.size(); i += 3) {
        const Vector2 p = list.vertices[list.indices[i]].position;
        const Vector2 q = list.vertices[list.indices[i + 1]].position;
        const Vector2 r = list.vertices[list.indices[i + 2]].position;
        a += 0.5f * ((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y));
    }
    return a;
}

}  // namespace uitest
