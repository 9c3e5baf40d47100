#include "match/Victory.h"

#include <cstdio>

#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleSystem.h"
#include "save/SaveKeys.h"

namespace game {

void Victory::Effect(int Which) {
    if (Which < 0 || static_cast<size_t>(Which) >= TheEffects.size()) return;
    GameObject* effect = TheEffects[static_cast<size_t>(Which)].Get();
    if (!effect) return;
    effect->SetActive(true);
    if (eng::AudioSource* sound = effect->GetComponent<eng::AudioSource>()) sound->Play();
    if (eng::ParticleSystem* particles = effect->GetComponentInChildren<eng::ParticleSystem>()) particles->Play();
    // Which effect played is for whoever tunes them, in developer mode; a player's log stays quiet.
    if (Get(Prefs(), kDeveloper) != 0) std::fprintf(stderr, "Victory effect %d\n", Which);
}

}  // namespace game
