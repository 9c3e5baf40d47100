#pragma once
// Lines the active children up left to right, `spacing` apart, inside the padding, the row
// placed by childAlignment. Children keep their own sizes unless the group controls them.
#include "platform/ui/LayoutGroup.h"

namespace eng {

class HorizontalLayoutGroup final : public LayoutGroup {
public:
    float spacing = 0.0f;
    // The group sets the children's widths (sharing the row equally) or heights (the row's).
    bool childControlWidth = false;
    bool childControlHeight = false;
    void Arrange(RectTransform& self) override;
};

}  // namespace eng
