#pragma once
// A sound that goes with an animation state: the animator calls OnStateEnter when its state
// is entered (content wires it with AddStateEnterListener), and the animated object's audio
// source plays soundClip from the start.
#include <memory>

#include "platform/core/Behaviours.h"

namespace eng {
class AudioClip;
}

namespace game {

class PlaySoundScript : public Behaviour {
public:
    std::shared_ptr<const eng::AudioClip> soundClip;

    void OnStateEnter();
};

}  // namespace game
