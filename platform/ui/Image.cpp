/*
 * Turns a sprite or plain colour into quads or a triangle fan for the draw list. Populate sorts
 * out what is invisible, draws simple and completely filled images as one rectangle, crops
 * horizontal fills, and hands the rest to PopulateRadial. That builds a polygon around the
 * rectangle's centre and maps each of its points back to texture coordinates, so a partial fill
 * uncovers the picture instead of squeezing it.
 */
#include "platform/ui/Image.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/render/DrawList2D.h"
#include "platform/ui/RectTransform.h"

namespace eng {

// NaN is caught here because it would fail both the >= 1 and the <= 0 test in Populate and could
// end up in the vertex positions.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : Clamp01(amount); }

void Image::Populate(DrawList2D& list, const Matrix4& m) {
    RectTransform* rt = rectTransform();
    const Color c = drawColor();
    if (!rt || c.a <= 0.0f) return;
    const Rect r = rt->rect();
    // A rectangle squeezed below nothing (a stretched fill at 0) shows nothing, not its mirror.
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    const uint32_t packed = PackColor(c);
    const Vector2 uv0 = sprite.texture ? sprite.uvMin : Vector2{0.0f};
    const Vector2 uv1 = sprite.texture ? sprite.uvMax : Vector2{1.0f};
    // A full radial fill leaves here too, which spares the fan a sweep whose first and last edge
    // points coincide.
    if (type == Type::Simple || fillAmount_ >= 1.0f) {
        EmitRect(list, m, r, uv0, uv1, packed, sprite.texture);
        return;
    }
    if (fillAmount_ <= 0.0f) return;
    if (fillMethod == FillMethod::Horizontal) {
        const float w = r.width * fillAmount_;
        // Geometry and texture are cut by the same fraction: 200 wide at 0.25 draws 50 units with
        // a quarter of the texture's width, taken from the side the fill starts at.
        const float du = (uv1.x - uv0.x) * fillAmount_;
        if (fillOrigin == Right)
            EmitRect(list, m, {r.x + r.width - w, r.y, w, r.height}, {uv1.x - du, uv0.y}, uv1, packed, sprite.texture);
        else
            EmitRect(list, m, {r.x, r.y, w, r.height}, uv0, {uv0.x + du, uv1.y}, packed, sprite.texture);
        return;
    }
    PopulateRadial(list, m, r, packed);
}

// The polygon is the centre, the edge point where the sweep starts, the corners it passes, and the
// edge point where it ends.
void Image::PopulateRadial(DrawList2D& list, const Matrix4& m, const Rect& r, uint32_t color) {
    constexpr float kPi = 3.14159265358979f;
    const Vector2 c = r.center();
    const float hx = r.width * 0.5f, hy = r.height * 0.5f;
    if (hx <= 0.0f || hy <= 0.0f) return;
    const float starts[4] = {-kPi / 2, 0.0f, kPi / 2, kPi};  // bottom, right, top, left
    // The table's order matches the values of Origin for radial fills; the mask keeps other
    // numbers inside the table.
    const float start = starts[fillOrigin & 3];
    const float dir = fillClockwise ? -1.0f : 1.0f;
    const float sweep = fillAmount_ * 2.0f * kPi;

    // Finds where a ray from the centre at angle a leaves the rectangle: the nearer of the
    // vertical and horizontal sides wins. A ray parallel to one pair of sides gets 1e30 for it
    // instead of a division by zero. With half sizes 50 and 25, angle 0 gives tx = 50 and a point
    // 50 to the right of the centre.
    const auto onEdge = [&](float a) {
        const float ca = std::cos(a), sa = std::sin(a);
        const float tx = std::abs(ca) > 1e-6f ? hx / std::abs(ca) : 1e30f;
        const float ty = std::abs(sa) > 1e-6f ? hy / std::abs(sa) : 1e30f;
        const float t = tx < ty ? tx : ty;
        return Vector2{c.x + ca * t, c.y + sa * t};
    };
    // The corners the sweep passes, in the order it passes them.
    const float corner = std::atan2(hy, hx);
    const float cornerAngles[4] = {corner, kPi - corner, -kPi + corner, -corner};
    float rel[4];
    for (int k = 0; k < 4; ++k) {
        // Turns each corner's angle into its distance from the start along the sweep, in 0..2 pi.
        // For a square filled clockwise from the bottom, the upper right corner is -(45 + 90) =
        // -135, so 225 degrees; sorted, the four are 45, 135, 225 and 315. A half fill sweeps 180
        // and so passes the first two.
        float d = dir * (cornerAngles[k] - start);
        d = std::fmod(d, 2.0f * kPi);
        if (d < 0) d += 2.0f * kPi;
        rel[k] = d;
    }
    for (int i = 1; i < 4; ++i)
        for (int j = i; j > 0 && rel[j] < rel[j - 1]; --j) std::swap(rel[j], rel[j - 1]);

    // Seven is the most there can be: centre, start, four corners, end.
    Vector2 points[7];
    int n = 0;
    points[n++] = c;
    points[n++] = onEdge(start);
    // A corner within 1e-4 of either end is left out, since the start or end point already stands
    // there and would make a sliver triangle.
    for (float d : rel)
        if (d > 1e-4f && d < sweep - 1e-4f) points[n++] = onEdge(start + dir * d);
    points[n++] = onEdge(start + dir * sweep);

    const Vector2 uv0 = sprite.texture ? sprite.uvMin : Vector2{0.0f};
    const Vector2 uv1 = sprite.texture ? sprite.uvMax : Vector2{1.0f};
    Vector2 uvs[7];
    for (int i = 0; i < n; ++i) {
        const float u = (points[i].x - r.x) / r.width;
        // Flipped, so that the rectangle's top edge gets uv0.y and its bottom edge uv1.y.
        const float v = 1.0f - (points[i].y - r.y) / r.height;
        uvs[i] = {uv0.x + (uv1.x - uv0.x) * u, uv0.y + (uv1.y - uv0.y) * v};
    }
    // Clockwise sweeps wind the other way; keep every triangle counter-clockwise.
    if (fillClockwise)
        for (int i = 1, j = n - 1; i < j; ++i, --j) std::swap(points[i], points[j]), std::swap(uvs[i], uvs[j]);
    EmitFan(list, m, points, uvs, n, color, sprite.texture);
}

}  // namespace eng
