/*
 * Sets the offset outright each frame, against DIr: with DIr (1, 0) and Speed 5, after 2 s it is
 * (-10, 0).
 */
#include "presentation/TextureMove.h"

#include "platform/render/MeshRenderer.h"

namespace game {

void TextureMove::Start() { rend_ = GetComponent<eng::MeshRenderer>(); }

void TextureMove::Update() {
    eng::MeshRenderer* rend = rend_.Get();
    if (eng::Material* mat = rend ? rend->material() : nullptr)
        mat->SetTextureOffset("_MainTex", DIr * -Time().timeSinceLevelLoad() * Speed);
}

}  // namespace game
