#pragma once
// The real menu scene, headless with every service of the game, and a finger for its buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frontend/ItemBtn.h"
#include "frontend/Menu.h"
#include "frontend/Settings.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "content/Content.h"
#include "save/SaveKeys.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"

namespace menutest {

// A navigation mesh cache for the matches of one test file, so each builds it once; removed
// at the end.
struct NavCache : testsupport::TempFolder {
    explicit NavCache(const std::string& name) : testsupport::TempFolder(name) {}
};

// Frames until the scene of `index` is active, waiting between them for the engine's work on
// worker threads (the match's navigation mesh), so that loading takes frames, not wall time.
inline bool StepUntilScene(testsupport::TestEngine& t, int index, int frames = 600) {
    for (int i = 0; i < frames && t.scene().buildIndex() != index; ++i) {
        t.Step();
        t.engine().background().WaitUntilIdle();
    }
    return t.scene().buildIndex() == index;
}

struct MenuFixture {
    testsupport::TestEngine t;

    // `before` writes the store as an earlier run left it; a finished tutorial unless told.
    // `navigationCache` keeps the match's navigation mesh between loads; without `load` the
    // test starts a scene itself.
    explicit MenuFixture(const std::function<void(eng::PrefStore&)>& before = {}, bool tutorialDone = true,
                         eng::DeviceType device = eng::DeviceType::Desktop,
                         const std::filesystem::path& navigationCache = {}, bool load = true) {
        if (tutorialDone) Set(t.prefs(), game::kTutorial, 1);
        if (before) before(t.prefs());
        t.engine().screen().deviceType = device;
        content::ServiceOptions services;
        services.navigationCache = navigationCache;
        content::InstallServices(t.engine(), services);
        if (!load) return;
        EXPECT_TRUE(t.engine().scenes().LoadNow(0));
        t.Step();
    }

    eng::Scene& scene() { return t.scene(); }
    eng::PrefStore& prefs() { return t.prefs(); }
    game::Menu& menu() { return *scene().Find("MenuCanvas")->GetComponent<game::Menu>(); }
    game::Settings& settings() {
        std::vector<game::Settings*> found;
        scene().Find("MenuCanvas")->GetComponentsInChildren(found, true);
        return *found.at(0);
    }

    // Presses and releases the pointer over the middle of `target`, as a player's click.
    void Click(eng::GameObject& target) {
        // A panel just opened lays its grid out in the frame that draws it.
        t.Step();
        eng::Vector3 c[4];
        target.GetComponent<eng::RectTransform>()->GetWorldCorners(c);
        const eng::Vector2 middle{(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
        eng::Input& input = t.engine().Service<eng::Input>();
        input.MoveMouse(middle);
        t.Step();
        input.PressMouseButton(0);
        t.Step();
        input.ReleaseMouseButton(0);
        t.Step();
        // The click lands in the frame's interface pass; the menu's next frame shows it.
        t.Step();
    }
    // Frames until the scene of `index` is the active one (a few hundred at most). The match's
    // navigation mesh is built on a worker thread: between frames this waits for that work.
    bool StepUntilScene(int index) { return menutest::StepUntilScene(t, index); }
    // The button of that name under `under` (a path of names from it).
    eng::GameObject& Named(eng::GameObject& under, std::string_view path) {
        eng::Transform* found = under.transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->gameObject();
    }
};

}  // namespace menutest
