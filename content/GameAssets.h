#pragma once
// What the game paints and synthesises once at start-up and every scene shares: the icon
// atlas (as sprites by name) and the sounds (as clips by name). An engine service, so it
// outlives scene changes and is made only once.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Services.h"
#include "platform/render/Texture.h"
#include "platform/ui/Sprite.h"

namespace eng {
class AudioClip;
class Engine;
}  // namespace eng

namespace content {

class GameAssets : public eng::EngineService {
public:
    GameAssets();

    // The icon by name; an empty sprite (plain colour) for an unknown name.
    eng::Sprite Icon(std::string_view name) const;
    // The clip by name; null for an unknown name.
    std::shared_ptr<const eng::AudioClip> Sound(std::string_view name) const;
    const eng::Texture& atlas() const { return *atlas_; }

private:
    std::unique_ptr<eng::Texture> atlas_;
    std::map<std::string, eng::Sprite, std::less<>> icons_;
    std::map<std::string, std::shared_ptr<const eng::AudioClip>, std::less<>> sounds_;
};

// Installs the assets once; later calls return the same ones.
GameAssets& InstallGameAssets(eng::Engine& engine);

}  // namespace content
