#pragma once
// Something a canvas draws: an image or a text (one per object). It fills its object's RectTransform and is
// drawn in hierarchy order (parents before children, siblings in sibling order), so later
// graphics cover earlier ones and take the pointer first. Disabled graphics, and graphics
// on inactive objects, are neither drawn nor hit.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Object.h"
#include "platform/ui/Rect.h"

namespace eng {

class DrawList2D;
class RectTransform;
class Texture;

class Graphic : public Behaviour {
public:
    Color color{1.0f};
    // Whether pointers stop at this graphic (and reach the handlers on it and its parents).
    bool raycastTarget = true;
    // Set by the button, slider or field that uses this graphic to show its state.
    Color tint{1.0f};

    Color drawColor() const { return color * tint; }
    // Null when the object has no RectTransform (then nothing is drawn or hit).
    RectTransform* rectTransform() const;

    // Appends the graphic's triangles; `toList` maps the object's own space to the list's.
    virtual void Populate(DrawList2D& list, const Matrix4& toList) = 0;

private:
    mutable Ref<RectTransform> rect_;

protected:
    // A rectangle of the object's own space, mapped by `toList`, with uvs (v down).
    static void EmitRect(DrawList2D& list, const Matrix4& toList, const Rect& r, Vector2 uvMin, Vector2 uvMax,
                         uint32_t color, const Texture* texture, bool alphaMask = false);
    // A fan of local points (points[0] is the hub) with their uvs.
    static void EmitFan(DrawList2D& list, const Matrix4& toList, Vector2* points, Vector2* uvs, int count,
                        uint32_t color, const Texture* texture);
};

}  // namespace eng
