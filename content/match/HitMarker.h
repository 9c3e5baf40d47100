#pragma once
// The hit marker: a small cross that flashes over a combatant the instant a shot of the
// followed combatant takes shield or health from it (white), red and larger when that shot
// eliminated it, and fades in a fraction of a second. It reads the combatants' own state (who
// hit them last, what they have left), so nothing in the fight has to call it.
#include <vector>

#include "platform/core/Behaviours.h"
#include "platform/render/Texture.h"

namespace eng {
class Image;
}

namespace game {
class MatchFlow;
class Player;
}  // namespace game

namespace content {

class HitMarker : public eng::Behaviour {
public:
    eng::Ref<game::MatchFlow> Match;
    eng::Ref<eng::Image> Mark;
    eng::Color HitTint{1, 1, 1, 1};
    eng::Color KillTint{0.95f, 0.2f, 0.2f, 1};
    float FadeTime = 0.35f;

    void Awake() override;
    void Update() override;

    // Seconds since the last mark, and whether it was an elimination (for tests).
    float SinceLastMark() const;
    bool LastWasKill() const { return kill_; }

private:
    struct Watched {
        eng::Ref<game::Player> who;
        float left = 0.0f;  // shield + health at the last frame
        bool out = false;
    };
    void Show(const game::Player& victim, bool kill);

    eng::Texture texture_;
    std::vector<Watched> watched_;
    float shownAt_ = -100.0f;
    bool kill_ = false;
};

}  // namespace content
