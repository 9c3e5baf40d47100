#include "presentation/ColourDrift.h"

#include "platform/render/MeshRenderer.h"
#include "presentation/CosmeticRandom.h"

namespace game {

namespace {
constexpr const char* kEmission = "_EmissionColor";

// Colours count as equal a rounding error apart, as positions do.
bool SameColor(Color a, Color b) {
    const Vector4 d = a - b;
    return Dot(d, d) < 1e-10f;
}
}  // namespace

void ColourDrift::Start() {
    TheRend = GetComponent<eng::MeshRenderer>();
    dice_ = CosmeticRandom(*this);
}

void ColourDrift::Update() {
    eng::MeshRenderer* rend = TheRend.Get();
    eng::Material* mat = rend ? rend->material() : nullptr;
    if (!mat || TheColors.empty()) return;
    if (Which < 0 || static_cast<size_t>(Which) >= TheColors.size()) Which = 0;
    const Color target = TheColors[static_cast<size_t>(Which)];
    mat->SetColor(kEmission, MoveTowards(mat->GetColor(kEmission), target, Speed * Time().deltaTime()));
    if (SameColor(mat->GetColor(kEmission), target)) Which = dice_.Range(0, static_cast<int>(TheColors.size()));
}

}  // namespace game
