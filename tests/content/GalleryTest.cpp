// The model gallery, headless: its stage holds every model, the characters play their acts on
// the shared clock (the launch hurls each one along the shot's heading in its turn), the pods
// open and shut again, and the keys switch the camera's views.
#include <gtest/gtest.h>

#include "content/gallery/GalleryActor.h"
#include "content/gallery/GalleryScene.h"
#include "content/island/IslandViewer.h"
#include "content/models/CharacterLooks.h"
#include "content/models/PodLooks.h"
#include "content/models/ZombieLooks.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Cloth.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "tests/support/TestEngine.h"

using namespace eng;
using content::GalleryActor;
using content::GalleryCamera;
using Act = GalleryActor::Act;

namespace {

// StepTo and Press both advance time in frames of this length, so a scene time is only ever
// reached to within one frame.
constexpr double kStep = 1.0 / 60.0;

// Each test builds its own gallery, so no test sees another's clock or keys. Input and animation
// are installed before the scene is loaded into the engine.
struct Gallery {
    testsupport::TestEngine t;
    Input* input = nullptr;
    std::vector<GalleryActor*> characters, zombies, pods;
    GalleryCamera* camera = nullptr;

    Gallery() {
        input = &InstallInput(t.engine());
        InstallAnimation(t.engine());
        t.Load([](Scene& s) { content::BuildGalleryScene(s); });
        std::vector<GalleryActor*> all;
        t.scene().Find("Stage")->GetComponentsInChildren(all);
        // Actors are sorted by their part, and whatever is neither a character nor a zombie lands
        // among the pods. The order within each list is the order the stage search returns.
        for (GalleryActor* a : all)
            (a->part == GalleryActor::Part::Character ? characters : a->part == GalleryActor::Part::Zombie ? zombies : pods)
                .push_back(a);
        camera = t.scene().Find("MainCamera")->GetComponent<GalleryCamera>();
    }
    // The target is an absolute time since the level loaded, not a duration, so calls in one test
    // must go forward; an earlier time steps nothing. The 1e-6 absorbs rounding: thirty steps that
    // sum to a hair under 0.5 do not earn a thirty-first.
    void StepTo(double seconds) {
        while (t.time().timeSinceLevelLoad() + 1e-6 < seconds) t.Step(1, kStep);
    }
    // The key is down for one frame and up for the next, so pressing the same key twice counts as
    // two presses and the view has been updated by the time this returns.
    void Press(KeyCode k) {
        input->PressKey(k);
        t.Step(1, kStep);
        input->ReleaseKey(k);
        t.Step(1, kStep);
    }
};

}  // namespace

TEST(Gallery, TheStageHoldsEveryModelWithCapesSimulated) {
    Gallery g;
    EXPECT_EQ(g.characters.size(), content::CharacterLooks().size());
    EXPECT_EQ(g.zombies.size(), content::ZombieLooks().size());
    EXPECT_EQ(g.pods.size(), content::PodLooks().size());
    std::vector<Cloth*> capes;
    g.t.scene().Find("Stage")->GetComponentsInChildren(capes);
    // Without this the loop below would pass on a stage with no capes at all.
    ASSERT_FALSE(capes.empty());
    for (Cloth* c : capes) EXPECT_TRUE(c->isActiveAndEnabled());
}

TEST(Gallery, CharactersPlayTheirActsInTurnAndAreHurledAlongTheShot) {
    struct Case {
        float t;
        int turn;
        Act act;
    };
    // The last two cases pin the edge of the launch: 0.01 s before LaunchStart(3) the fourth
    // character still waits, and at exactly that time it is already launched.
    for (Case c : {Case{0.5f, 0, Act::Walk}, Case{4.0f, 5, Act::Run}, Case{7.0f, 2, Act::Die},
                   Case{GalleryActor::LaunchStart(3) - 0.01f, 3, Act::Wait}, Case{GalleryActor::LaunchStart(3), 3, Act::Launch}})
        EXPECT_EQ(GalleryActor::ActAt(c.t, c.turn), c.act) << c.t << " " << c.turn;

    Gallery g;
    GalleryActor& first = *g.characters[0];
    GalleryActor& second = *g.characters[1];
    g.StepTo(GalleryActor::LaunchStart(0) + 0.36);  // the top of the first one's flight
    // The launch pad lies kPadAhead from the character's own place toward -Z, so the flight is
    // measured from there and not from the line.
    const Vector3 pad = first.place + Vector3{0.0f, 0.0f, -GalleryActor::kPadAhead};
    const Vector3 flying = first.transform().position();
    EXPECT_EQ(first.act(), Act::Launch);
    EXPECT_GT(flying.y, 0.6f);
    EXPECT_GT(flying.x - pad.x, 1.0f);  // along +X, the way the shot flew
    // The shot flies straight along X, so z must not drift from the pad's.
    EXPECT_NEAR(flying.z, pad.z, 1e-3f);
    EXPECT_EQ(second.act(), Act::Wait);
    // An exact comparison: a character waiting its turn has not moved at all.
    EXPECT_EQ(second.transform().position(), second.place);

    // A new cycle: everyone is back in line, on their feet, walking.
    g.StepTo(GalleryActor::Cycle(static_cast<int>(g.characters.size())) + 0.5);
    // Position, death flag and root motion are checked together, so nothing from the last cycle's
    // death or launch may linger into the new one.
    for (GalleryActor* a : g.characters) {
        EXPECT_EQ(a->act(), Act::Walk);
        EXPECT_EQ(a->transform().position(), a->place);
        EXPECT_FALSE(a->GetComponent<Animator>()->GetBool("IsDead"));
        EXPECT_FALSE(a->GetComponent<Animator>()->applyRootMotion);
    }
}

TEST(Gallery, PodsOpenAndShutAgain) {
    Gallery g;
    Animator& pod = *g.pods[0]->GetComponent<Animator>();
    // The pod's state is read through its animator's enabled flag: off at 0.5 s, on half a second
    // after kPodShut, and off again half a second into the next cycle.
    g.StepTo(0.5);
    EXPECT_FALSE(pod.enabled());
    g.StepTo(GalleryActor::kPodShut + 0.5);
    EXPECT_TRUE(pod.enabled());
    g.StepTo(GalleryActor::kPodCycle + 0.5);
    EXPECT_FALSE(pod.enabled());
}

TEST(Gallery, KeysSwitchTheViewAndTheIslandViewerTakesTheAirAndTheStreet) {
    Gallery g;
    g.t.Step(1, kStep);
    auto* island = g.camera->GetComponent<content::IslandViewer>();
    EXPECT_EQ(g.camera->view, GalleryCamera::View::Lineup);
    EXPECT_FALSE(island->enabled());
    // Kept to show at the end that coming round to the lineup restores exactly this position.
    const Vector3 lineup = g.camera->transform().position();
    g.Press(KeyCode::C);
    EXPECT_EQ(g.camera->view, GalleryCamera::View::Launch);
    EXPECT_NE(g.camera->transform().position(), lineup);
    g.Press(KeyCode::Alpha4);
    EXPECT_EQ(g.camera->view, GalleryCamera::View::Above);
    EXPECT_TRUE(island->enabled());
    EXPECT_EQ(island->view, content::IslandViewer::View::Aerial);
    EXPECT_GT(g.camera->transform().position().y, 100.0f);
    // While the view is Above, C first moves the island viewer from the air to the street; only
    // the next C leaves the island and goes back to the lineup.
    g.Press(KeyCode::C);
    EXPECT_EQ(island->view, content::IslandViewer::View::Street);
    EXPECT_NEAR(g.camera->transform().position().y, 1.7f, 1e-3f);
    g.Press(KeyCode::C);  // round to the start
    EXPECT_EQ(g.camera->view, GalleryCamera::View::Lineup);
    EXPECT_FALSE(island->enabled());
    EXPECT_EQ(g.camera->transform().position(), lineup);
}
