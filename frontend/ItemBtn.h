#pragma once
// One entry of the menu's shop: a character or a drop pod with its picture, its price tag and
// a selection mark. Pressing it previews the entry in the menu, and selects it when it is
// owned; an owned entry loses its price tag for good.
#include "platform/core/Behaviours.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

class ItemBtn : public Behaviour {
public:
    int Which = 0;
    Ref<eng::Text> PriceText;
    int Price = 0;
    Ref<eng::Image> TheImg;
    bool IsChar = true;
    Ref<GameObject> SelectedImg;
    // May be absent.
    Ref<GameObject> PriceHolder;

    // Writes the price into the tag ("n0": thousands separators, no decimals).
    void Refresh();
    // Bound to the entry's button.
    void Pressed();
    void Update() override;

    // Whether the store says the entry is owned (its OwnershipKey holds 1).
    bool Owned() const;
};

}  // namespace game
