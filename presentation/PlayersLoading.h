#pragma once
// The lobby fill: a row of player slots fills one by one, as if players were joining; when the
// last one is full the match camera's countdown starts.
#include <string>
#include <vector>

#include "platform/core/Behaviours.h"

namespace eng {
class AudioSource;
class Image;
class Text;
}  // namespace eng

namespace game {

class MCamera;

class PlayersLoading : public Behaviour {
public:
    Ref<Transform> Holder;
    // Fixed part of the delay between two fills, in seconds.
    float Speed = 0.1f;
    Color UnFilledColor{0.3f, 0.3f, 0.3f, 1.0f};
    Ref<eng::AudioSource> FilledSound;
    Ref<MCamera> TheC;
    Ref<eng::Text> ModeText;

    void Start() override;
    void Update() override;

    int Which() const { return Which_; }
    size_t slotCount() const { return TheImgs_.size(); }

private:
    std::vector<eng::Image*> TheImgs_;
    int Which_ = 0;
    float timestamp_ = 0.0f;
};

}  // namespace game
