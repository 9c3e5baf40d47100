/*
 * Paints the icon atlas and synthesises the sounds in the constructor, then answers lookups by
 * name from two maps. The sprites given out hold a plain pointer to the atlas texture, so they
 * must not be drawn after this service is gone. Clips are shared pointers, so a holder keeps its
 * clip alive.
 */
#include "content/GameAssets.h"

#include "content/art/IconAtlas.h"
#include "content/audio/Sounds.h"
#include "content/audio/SynthBuffer.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"

namespace content {

GameAssets::GameAssets() {
    IconAtlas painted = BuildIconAtlas();
    atlas_ = std::make_unique<eng::Texture>(painted.texture);
    atlas_->mipmaps = true;
    const float w = static_cast<float>(atlas_->width());
    const float h = static_cast<float>(atlas_->height());
    for (const auto& [name, r] : painted.rects) {
        eng::Sprite s;
        s.texture = atlas_.get();
        s.x = r.x;
        s.y = r.y;
        s.width = r.width;
        s.height = r.height;
        // Pixels become fractions of the atlas: 64 pixels from x = 128 in a 512 wide atlas run
        // from 0.25 to 0.375.
        s.uvMin = {r.x / w, r.y / h};
        s.uvMax = {(r.x + r.width) / w, (r.y + r.height) / h};
        icons_.emplace(name, s);
    }
    // Every sound from its own fixed seed: the game sounds the same on every run.
    uint64_t seed = 1;
    // The seed counts rows, so a sound inserted mid-table changes the seeds of those after it.
    for (const SoundDef& def : Sounds())
        sounds_.emplace(def.name, eng::AudioClip::Create(def.name, def.make(seed++), 1, kSampleRate));
}

eng::Sprite GameAssets::Icon(std::string_view name) const {
    auto it = icons_.find(name);
    return it == icons_.end() ? eng::Sprite{} : it->second;
}

std::shared_ptr<const eng::AudioClip> GameAssets::Sound(std::string_view name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : it->second;
}

GameAssets& InstallGameAssets(eng::Engine& engine) {
    if (GameAssets* a = engine.FindService<GameAssets>()) return *a;
    return engine.AddService<GameAssets>();
}

}  // namespace content
