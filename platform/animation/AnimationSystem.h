#pragma once
// The scene service that animates, every frame after the timed routines and the navigation
// agents and before LateUpdate: every active, enabled Animator is posed (with its root motion,
// events and state hooks) and then given its IK pass, in the order the animators woke; then
// every active, enabled Cloth steps. Animators and cloths join when
// they wake and leave when destroyed. In a run nobody watches the IK pass and cloth are left
// out, and bones that only show are not written: they only change how a body looks.
#include <vector>

#include "platform/core/Services.h"

namespace eng {

class Animator;
class Cloth;
class Engine;

class AnimationSystem final : public SceneService {
public:
    explicit AnimationSystem(const Engine& engine);

    void Add(Animator& animator) { animators_.push_back(&animator); }
    void Remove(Animator& animator);
    void Add(Cloth& cloth) { cloths_.push_back(&cloth); }
    void Remove(Cloth& cloth);

    void AfterRoutines() override;

    size_t animatorCount() const { return animators_.size(); }
    size_t clothCount() const { return cloths_.size(); }

private:
    const Engine& engine_;
    std::vector<Animator*> animators_;
    std::vector<Cloth*> cloths_;
};

// Gives every scene of this engine an AnimationSystem.
void InstallAnimation(Engine& engine);

}  // namespace eng
