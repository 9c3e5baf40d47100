/*
 * Puts soundClip on the object's own audio source and plays it; without a source nothing happens.
 */
#include "presentation/PlaySoundScript.h"

#include "platform/audio/AudioSource.h"

namespace game {

void PlaySoundScript::OnStateEnter() {
    eng::AudioSource* source = GetComponent<eng::AudioSource>();
    if (!source) return;
    source->clip = soundClip;
    source->Play();
}

}  // namespace game
