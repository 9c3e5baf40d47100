#pragma once
// The game's own advertisements: full-screen posters for the shop's characters, its drop pods
// and the game modes, each a painted backdrop, a headline, a row of cards drawn from the game
// itself (the shop's pictures of the models, the mode names and their lines) and a call to
// action. The house-ad network shows them in turn.
//
// An engine service: made the first time an ad is shown, and kept for every scene.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Services.h"
#include "platform/render/Texture.h"
#include "platform/ui/Sprite.h"

namespace eng {
class Engine;
}

namespace content {

struct HouseCard {
    eng::Sprite picture;
    // The picture is an icon to be shown smaller on a tinted disc (a mode), not a full shot.
    bool icon = false;
    std::string title;
    std::string caption;
};

struct HouseCreative {
    std::string headline;
    std::string tagline;
    std::string action;
    eng::Color accent{1};
    std::vector<HouseCard> cards;
    // Painted the first time it is asked for (tens of milliseconds each): a drawn match asks
    // while it loads, so that no frame of it pays.
    const eng::Texture& Backdrop() const;

private:
    mutable std::unique_ptr<eng::Texture> backdrop_;
};

class HouseCreatives : public eng::EngineService {
public:
    explicit HouseCreatives(eng::Engine& engine);
    const std::vector<HouseCreative>& all() const { return creatives_; }
    // The poster for the n-th ad shown.
    const HouseCreative& ForShow(int serial) const;

private:
    std::vector<HouseCreative> creatives_;
};

HouseCreatives& InstallHouseCreatives(eng::Engine& engine);

// The painted backdrop of a poster in its accent colour: a glow, rays, the storm's ring and
// the island's silhouette; `width` x `height` pixels.
std::unique_ptr<eng::Texture> PaintHouseBackdrop(eng::Color accent, int width, int height);

}  // namespace content
