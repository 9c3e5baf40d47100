// A steady frame allocates nothing: behaviours updating, pooled objects switching on and off,
// routines started and finished every frame, the store written with unchanged values.
#include <gtest/gtest.h>

#include "tests/support/AllocationCounter.h"
#include "tests/support/TestEngine.h"

using namespace eng;
using testsupport::AllocationScope;
using testsupport::TestEngine;

namespace {

class Busy : public Behaviour {
public:
    GameObject* pooled = nullptr;
    int n = 0;
    Routine Blink() {
        co_await NextFrame{};
        ++n;
    }
    void Update() override {
        pooled->SetActive(!pooled->activeSelf());
        StartCoroutine(Blink());
        Prefs().SetString("GameModeName", "Solo");
        Prefs().SetInt("GameMode", 3);
        (void)Prefs().GetInt("TotalPoints");
        pooled->transform().SetPosition({float(n), 0, 0});
    }
};

}  // namespace

TEST(SteadyFrame, AllocatesNothing) {
    TestEngine t;
    t.Load([](Scene& s) {
        for (int i = 0; i < 200; ++i) {
            GameObject& go = s.CreateObject("busy");
            GameObject& child = s.CreateObject("pooled", &go.transform());
            go.AddComponent<Busy>().pooled = &child;
        }
    });
    t.Step(30);  // warm up pools and vectors
    AllocationScope scope;
    t.Step(60);
    EXPECT_EQ(scope.count(), 0u);
}
