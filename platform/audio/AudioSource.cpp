/*
 * Turns a source's fields into voices of the Audio service: one followed voice, remembered in
 * voice_, plus any number of one-shots that only their owner ties back here.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"

namespace eng {

void AudioSource::Play() {
    ::eng::Audio* audio = engine().FindService<::eng::Audio>();
    if (!audio || !isActiveAndEnabled()) return;
    // Frees the old voice first, so a restart doesn't sound twice or need a second slot.
    audio->Stop(voice_);
    voice_ = audio->Play(clip, volume, pitch, loop, this);
}

void AudioSource::Stop() {
    if (::eng::Audio* audio = engine().FindService<::eng::Audio>()) audio->StopOwnedBy(this);
    voice_ = {};
}

bool AudioSource::isPlaying() const {
    const ::eng::Audio* audio = engine().FindService<::eng::Audio>();
    return audio && audio->IsPlaying(voice_);
}

float AudioSource::time() const {
    const ::eng::Audio* audio = engine().FindService<::eng::Audio>();
    return audio ? audio->Time(voice_) : 0.0f;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    ::eng::Audio* audio = engine().FindService<::eng::Audio>();
    if (!audio || !isActiveAndEnabled()) return;
    // Both values are fixed at this moment; voice_ is untouched, so isPlaying and time ignore
    // one-shots.
    audio->PlayDetached(std::move(oneShot), volume * volumeScale, pitch, this);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace eng
