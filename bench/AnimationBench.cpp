// Cost of a frame of animation: 100 characters walking in different directions with both hands
// and the head on IK goals, as armed combatants are. Bots run without cloth; the second
// figure switches every cape on to show what cloth adds.
// Every benchmark reports "allocs/iter": heap allocations per iteration, counted by the hook.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/models/CharacterLooks.h"
#include "content/models/HumanoidRig.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Cloth.h"
#include "platform/core/Mathf.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TestEngine.h"

using namespace eng;
using testsupport::AllocationCount;
using testsupport::TestEngine;

namespace {

// Puts both hands and the head on IK goals at full weight in each IK pass. The goals are worked
// out from the body's own transform, so they turn with it. The Animator is used without a check,
// so this belongs on an object that has one.
class Aim : public Behaviour {
public:
    void OnAnimatorIK(int) override {
        Animator& a = *GetComponent<Animator>();
        // World-space point that the other goals hang on. The left hand goes 0.12 to the side and
        // 0.25 further ahead, which is (0.03, 1.25, 0.70) in the body's space at unit scale, and
        // the head looks half a unit beyond the grip.
        const Vector3 grip = transform().TransformPoint({0.15f, 1.25f, 0.45f});
        a.SetIKPositionWeight(AvatarIKGoal::RightHand, 1);
        a.SetIKRotationWeight(AvatarIKGoal::RightHand, 1);
        a.SetIKPosition(AvatarIKGoal::RightHand, grip);
        a.SetIKRotation(AvatarIKGoal::RightHand, transform().rotation());
        a.SetIKPositionWeight(AvatarIKGoal::LeftHand, 1);
        a.SetIKRotationWeight(AvatarIKGoal::LeftHand, 1);
        a.SetIKPosition(AvatarIKGoal::LeftHand, grip + transform().TransformDirection({-0.12f, 0.0f, 0.25f}));
        a.SetIKRotation(AvatarIKGoal::LeftHand, transform().rotation());
        a.SetLookAtWeight(1);
        a.SetLookAtPosition(grip + transform().forward() * 0.5f);
    }
};

void Animate100(benchmark::State& state, bool cloth) {
    TestEngine t;
    InstallAnimation(t.engine());
    std::vector<GameObject*> bodies;
    t.Load([&](Scene& s) {
        const auto looks = content::CharacterLooks();
        for (int i = 0; i < 100; ++i) {
            GameObject& root = s.CreateObject("Character");
            // A 10 by 10 grid, 3 units apart, each body turned 37 degrees more than the last:
            // number 37 stands at x 21, z 9 and faces 1369 degrees, which is 289.
            root.transform().SetPositionAndRotation({float(i % 10) * 3.0f, 0, float(i / 10) * 3.0f}, Euler(0, float(i) * 37.0f, 0));
            Animator& a = content::BuildCharacterRig(root, looks[static_cast<size_t>(i) % looks.size()], {});
            // X runs from -3 to 3 and V from -1 to 3. As 7 and 5 share no factor, a pair of values
            // comes back only after 35 characters.
            a.SetFloat("X", float(i % 7 - 3));
            a.SetFloat("V", float(i % 5) - 1.0f);
            root.AddComponent<Aim>();
            bodies.push_back(&root);
        }
    });
    int capes = 0;
    // Looks that come without a Cloth are passed over. The bool adds 1 or 0, so "capes" counts the
    // cloths switched on and reads 0 in the run without them.
    for (GameObject* b : bodies)
        if (Cloth* c = b->GetComponentInChildren<Cloth>()) {
            c->SetEnabled(cloth);
            capes += cloth;
        }
    // Thirty frames go by before the count is read, which keeps the allocations of the first
    // frames out of the average.
    t.Step(30);
    const uint64_t before = AllocationCount();
    for (auto _ : state) t.Step();
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["capes"] = capes;
}

void BM_Animate100CharactersWithIK(benchmark::State& state) { Animate100(state, false); }
BENCHMARK(BM_Animate100CharactersWithIK)->Unit(benchmark::kMicrosecond);

void BM_Animate100CharactersWithIKAndCapes(benchmark::State& state) { Animate100(state, true); }
BENCHMARK(BM_Animate100CharactersWithIKAndCapes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
