#pragma once
// A sound on a scene object. Play starts the clip from the beginning (again, if it was
// playing); the volume, pitch and loop fields are read every frame while it plays, so they
// can be changed at any time. With playOnAwake the clip starts when the source is enabled.
// Disabling or destroying the source stops its sounds. Without the Audio service installed
// nothing plays and isPlaying stays false.
#include <memory>

#include "platform/audio/Mixer.h"
#include "platform/core/Component.h"

namespace eng {

class AudioClip;

class AudioSource : public Behaviour {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = true;

    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;
    // Plays another clip over whatever this source plays, at volume x volumeScale; Stop
    // stops it too.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);

    void OnEnable() override;
    void OnDisable() override;

private:
    VoiceHandle voice_;
};

}  // namespace eng
