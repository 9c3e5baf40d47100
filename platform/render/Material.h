#pragma once
// How a surface looks. Materials are shared: every renderer that holds the same pointer shows
// a change at once (the world's floors and walls share one, and the settings panel restyles
// them all with CopyPropertiesFrom).
//
// Named properties, as gameplay and content address them:
//   "_Color"          colour (rgb multiplies the texture; a is opacity when transparent)
//   "_EmissionColor"  colour added after lighting (glow); black by default
//   "_MainTex"        texture, with its offset and tiling (scale) in texture units
// Setting or getting an unknown name, or a property of another kind, does nothing and returns
// false (getters then give zero), so a typo shows up in a test rather than as a crash.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/MathTypes.h"
#include "platform/core/NextId.h"

namespace eng {

class Texture;

class Material {
public:
    enum class Mode { Opaque, Transparent, Additive };

    explicit Material(std::string name = "Material", Color color = Color{1.0f});
    Material(const Material&) = delete;
    Material& operator=(const Material&) = delete;

    std::string name;
    Color color{1.0f};
    Color emissionColor{0.0f, 0.0f, 0.0f, 1.0f};
    std::shared_ptr<Texture> mainTexture;
    Vector2 mainTextureOffset{0.0f};
    Vector2 mainTextureScale{1.0f};
    // Transparent and additive surfaces are blended, drawn back to front, and write no depth.
    Mode mode = Mode::Opaque;
    // Draws the back of each triangle too (cloth, the storm wall seen from inside).
    bool doubleSided = false;
    // Unlit surfaces show their colour as it is: no sun, no shadow, no ambient.
    bool lit = true;
    bool receiveFog = true;

    bool transparent() const { return mode != Mode::Opaque; }
    // A small number that tells materials apart cheaply (draw sorting).
    uint32_t id() const { return id_; }

    bool HasProperty(std::string_view property) const;
    bool SetColor(std::string_view property, Color value);
    bool GetColor(std::string_view property, Color& out) const;
    Color GetColor(std::string_view property) const;
    bool SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    bool SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view property) const;
    bool SetTextureScale(std::string_view property, Vector2 scale);
    Vector2 GetTextureScale(std::string_view property) const;

    // Every property and setting of `other` (not the name, not the identity), so renderers
    // holding this material take the other's look.
    void CopyPropertiesFrom(const Material& other);

private:
    uint32_t id_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace eng
