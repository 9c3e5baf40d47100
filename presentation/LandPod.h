#pragma once
// The drop pod a combatant carries down from the sky: one of its pod models is shown, it has
// falling particles and clouds on the way down and impact particles on touchdown. The
// combatant drives it (see Player::ManualUpdate).
#include <vector>

#include "platform/core/Behaviours.h"
#include "platform/ui/Sprite.h"

namespace game {

class LandPod : public Behaviour {
public:
    Ref<GameObject> LandParticles;
    Ref<GameObject> FallParticles;
    Ref<GameObject> Clouds;
    // Pod models, in shop order; exactly one is shown.
    std::vector<Ref<GameObject>> ThePods;
    // Shop pictures in the same order (the menu reads them).
    std::vector<eng::Sprite> TheSprites;

    // Shows a random pod (bots).
    void RandomPod();
    // Shows the stored "PodSelected" pod (the human).
    void EnablePod();
    void EnableFallParticles();
    void DisableFallParticles();
    void EnableImpactParticles();
    // Leaves the clouds behind in the sky, once per fall; they go 10 seconds later.
    void EnableClouds();

private:
    void ShowOnly(int index);
};

}  // namespace game
