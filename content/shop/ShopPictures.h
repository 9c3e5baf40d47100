#pragma once
// The shop's pictures of every character and every drop pod, made from the models themselves:
// each model is built on its own in a small studio scene (a key light, a backdrop colour and a
// camera), posed (a character in its idle pose at its preview rotation Rot, a pod shut), drawn
// by the renderer into a picture, and copied into its cell of one sprite sheet.
//
// Headless there is no GPU to draw with, so each cell gets a flat silhouette painted in the
// model's own palette instead (a body in its shirt, trousers, skin and hair; a pod in its hull,
// door and accent colours), so the shop reads the same and never shows a blank.
//
// An engine service: made once, at the first call, and kept for every later scene.
#include <memory>
#include <vector>

#include "platform/core/Services.h"
#include "platform/render/Texture.h"
#include "platform/ui/Sprite.h"

namespace eng {
class Engine;
}

namespace game {
class LandPod;
class Models;
}  // namespace game

namespace content {

class ShopPictures : public eng::EngineService {
public:
    static constexpr int kCell = 128;

    // Draws every picture now: call it with the renderer installed (and, with a GPU, on the
    // thread with the context), outside a frame's render.
    explicit ShopPictures(eng::Engine& engine);

    // One per character look and one per pod look, in shop order.
    const std::vector<eng::Sprite>& characters() const { return characters_; }
    const std::vector<eng::Sprite>& pods() const { return pods_; }
    const eng::Texture& sheet() const { return *sheet_; }
    // True when the pictures were rendered from the models, false for the painted silhouettes.
    bool rendered() const { return rendered_; }

private:
    std::unique_ptr<eng::Texture> sheet_;
    std::vector<eng::Sprite> characters_;
    std::vector<eng::Sprite> pods_;
    bool rendered_ = false;
};

// Installs the pictures once; later calls return the same ones.
ShopPictures& InstallShopPictures(eng::Engine& engine);

// Hands the pictures to a model set and a drop pod (their TheSprites, in the order of the looks).
void GiveShopPictures(eng::Engine& engine, game::Models& models, game::LandPod& pod);

}  // namespace content
