#include "presentation/LandPod.h"

#include "save/SaveKeys.h"

namespace game {

void LandPod::ShowOnly(int index) {
    for (const Ref<GameObject>& pod : ThePods) Show(pod, false);
    // An index outside the list leaves all pods hidden.
    if (index >= 0 && static_cast<size_t>(index) < ThePods.size()) Show(ThePods[index], true);
}

void LandPod::RandomPod() { ShowOnly(Random().Range(0, static_cast<int>(ThePods.size()))); }

void LandPod::EnablePod() {
    // A stored pod that does not exist (an older or damaged save) shows the free pod 0.
    const int stored = Get(Prefs(), kPodSelected);
    ShowOnly(stored >= 0 && static_cast<size_t>(stored) < ThePods.size() ? stored : 0);
}

void LandPod::EnableFallParticles() { Show(FallParticles, true); }

void LandPod::DisableFallParticles() { Show(FallParticles, false); }

void LandPod::EnableImpactParticles() {
    Show(LandParticles, true);
    Show(FallParticles, false);
}

void LandPod::EnableClouds() {
    GameObject* clouds = Clouds.Get();
    // Clouds already active have been released, so a repeated call neither detaches them again nor
    // schedules a second destruction.
    if (!clouds || clouds->activeSelf()) return;
    clouds->transform().SetParent(nullptr, true);
    clouds->SetActive(true);
    scene().Destroy(*clouds, 10.0f);
}

}  // namespace game
