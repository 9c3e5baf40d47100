#pragma once
// A sprite (or plain colour) stretched over the object's rectangle, tinted by its colour.
// Filled images show part of it: horizontally from the left or right edge, or as a sector
// swept around the centre (radial 360) from the bottom, right, top or left, clockwise or
// not. The fill amount is held to 0..1 (NaN counts as 0). Fully transparent images are not
// drawn but still catch the pointer (an invisible touch zone).
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace eng {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Radial360 };
    enum Origin { Left = 0, Right = 1, Bottom = 0, Top = 2, RadialLeft = 3, RadialRight = 1 };

    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // Horizontal: Left or Right. Radial360: Bottom, RadialRight, Top or RadialLeft.
    int fillOrigin = 0;
    bool fillClockwise = true;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    void Populate(DrawList2D& list, const Matrix4& toList) override;

private:
    void PopulateRadial(DrawList2D& list, const Matrix4& toList, const Rect& r, uint32_t color);
    float fillAmount_ = 1.0f;
};

}  // namespace eng
