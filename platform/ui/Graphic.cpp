/*
 * Finds a graphic's rectangle and turns shapes in its own space into draw-list polygons, mapping
 * each point by the matrix and dropping z.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/render/DrawList2D.h"
#include "platform/ui/RectTransform.h"

namespace eng {

RectTransform* Graphic::rectTransform() const {
    // An empty reference is looked up again on each call, so a RectTransform added later is still
    // found.
    if (RectTransform* rt = rect_.Get()) return rt;
    rect_ = GetComponent<RectTransform>();
    return rect_.Get();
}

void Graphic::EmitRect(DrawList2D& list, const Matrix4& m, const Rect& r, Vector2 uvMin, Vector2 uvMax, uint32_t color,
                       const Texture* texture, bool alphaMask) {
    const Vector2 local[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    // Local y grows upward but v downward, so the bottom corners, which come first, take uvMax.y.
    const Vector2 uv[4] = {{uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}, {uvMin.x, uvMin.y}};
    Vector2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = Vector2(m * Vector4(local[i], 0.0f, 1.0f));
    list.AddPolygon(p, uv, 4, color, texture, {0, 0, 0, 0}, alphaMask);
}

void Graphic::EmitFan(DrawList2D& list, const Matrix4& m, Vector2* points, Vector2* uvs, int count, uint32_t color,
                      const Texture* texture) {
    // Overwrites the caller's points with mapped ones, so they must not be passed in twice.
    for (int i = 0; i < count; ++i) points[i] = Vector2(m * Vector4(points[i], 0.0f, 1.0f));
    list.AddPolygon(points, uvs, count, color, texture);
}

}  // namespace eng
