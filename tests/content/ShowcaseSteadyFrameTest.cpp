// A steady frame of the showcase allocates nothing: culling, batching, sorting, particles,
// trails, its interface and, with a GPU, the upload of instances and effects.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/OffscreenEngine.h"
#include "tests/support/TestEngine.h"

using testsupport::AllocationScope;

TEST(ShowcaseSteadyFrame, HeadlessAllocatesNothing) {
    testsupport::TestEngine t;
    eng::InstallInput(t.engine());
    eng::InstallUi(t.engine());
    eng::InstallRenderer(t.engine(), {});
    content::Install(t.engine());
    ASSERT_TRUE(content::StartScene(t.engine(), "showcase"));
    t.Step(150);  // particles and trails reach their steady numbers
    AllocationScope scope;
    t.Step(60);
    EXPECT_EQ(scope.count(), 0u);
    EXPECT_GT(t.engine().Service<eng::Renderer>().stats().meshesDrawn, 100);
}

TEST(ShowcaseSteadyFrame, DrawingAllocatesNothing) {
    testsupport::OffscreenEngine r(640, 360, [](eng::Engine& e) {
        eng::InstallInput(e);
        eng::InstallUi(e);
    });
    ASSERT_TRUE(r.ok()) << r.error();
    content::Install(r.engine());
    ASSERT_TRUE(content::StartScene(r.engine(), "showcase"));
    r.Step(150);
    AllocationScope scope;
    r.Step(30);
    EXPECT_EQ(scope.count(), 0u);
}
