/*
 * Reads and writes a material's colours, texture and texture placement by property name. Names
 * must match exactly, and each fits only its own kind of value, so a colour setter refuses
 * _MainTex. A setter given a name it doesn't handle returns false and changes nothing.
 */
#include "platform/render/Material.h"

#include "platform/render/Texture.h"

namespace eng {

namespace {
constexpr std::string_view kColor = "_Color";
constexpr std::string_view kEmission = "_EmissionColor";
constexpr std::string_view kMainTex = "_MainTex";
}  // namespace

Material::Material(std::string n, Color c) : name(std::move(n)), color(c), id_(NextId<Material, uint32_t>()) {}

bool Material::HasProperty(std::string_view p) const { return p == kColor || p == kEmission || p == kMainTex; }

bool Material::SetColor(std::string_view p, Color value) {
    if (p == kColor) color = value;
    else if (p == kEmission) emissionColor = value;
    else return false;
    return true;
}

// An unknown name still overwrites out, with zeros, so the caller's earlier value is lost.
bool Material::GetColor(std::string_view p, Color& out) const {
    if (p == kColor) out = color;
    else if (p == kEmission) out = emissionColor;
    else {
        out = Color{0.0f};
        return false;
    }
    return true;
}

// The result can be ignored because the call fills c on both paths.
Color Material::GetColor(std::string_view p) const {
    Color c;
    GetColor(p, c);
    return c;
}

bool Material::SetTexture(std::string_view p, std::shared_ptr<Texture> texture) {
    if (p != kMainTex) return false;
    mainTexture = std::move(texture);
    return true;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view p) const { return p == kMainTex ? mainTexture : nullptr; }

bool Material::SetTextureOffset(std::string_view p, Vector2 offset) {
    if (p != kMainTex) return false;
    mainTextureOffset = offset;
    return true;
}

Vector2 Material::GetTextureOffset(std::string_view p) const { return p == kMainTex ? mainTextureOffset : Vector2{0.0f}; }

bool Material::SetTextureScale(std::string_view p, Vector2 scale) {
    if (p != kMainTex) return false;
    mainTextureScale = scale;
    return true;
}

Vector2 Material::GetTextureScale(std::string_view p) const { return p == kMainTex ? mainTextureScale : Vector2{0.0f}; }

// The name and id_ stay this material's own, and the texture is shared, not cloned. A new property
// must be added here by hand or copies will lack it.
void Material::CopyPropertiesFrom(const Material& o) {
    if (&o == this) return;
    color = o.color;
    emissionColor = o.emissionColor;
    mainTexture = o.mainTexture;
    mainTextureOffset = o.mainTextureOffset;
    mainTextureScale = o.mainTextureScale;
    mode = o.mode;
    doubleSided = o.doubleSided;
    lit = o.lit;
    receiveFog = o.receiveFog;
}

}  // namespace eng
