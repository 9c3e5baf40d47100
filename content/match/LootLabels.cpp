#include "content/match/LootLabels.h"

#include <cmath>

#include "combatants/Player.h"
#include "content/weapons/WeaponTemplates.h"
#include "match/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "weapons/Weapon.h"

namespace content {

namespace {

struct Near {
    game::Weapon* weapon = nullptr;
    float d2 = 0.0f;
};

bool Lying(const game::Weapon& w) {
    const eng::GameObject* look = w.NotTaken.Get();
    return !w.Engaged && look && look->activeSelf() && w.gameObject().activeInHierarchy();
}

}  // namespace

void LootLabels::LateUpdate() {
    game::GameManager* man = TheMan.Get();
    const game::Player* p = man ? man->TheP.Get() : nullptr;
    const eng::Camera* cam = eng::Camera::main(scene());
    std::array<Near, kTags> nearest{};
    int found = 0;
    if (p && !p->IsDead && cam) {
        // The few nearest, kept sorted as they come: a handful of slots, no sorting of the list.
        const eng::Vector3 me = p->transform().position();
        for (const eng::Ref<game::Weapon>& ref : man->TheWeapons) {
            game::Weapon* w = ref.Get();
            if (!w || !Lying(*w)) continue;
            const eng::Vector3 d = w->transform().position() - me;
            const float d2 = d.x * d.x + d.y * d.y + d.z * d.z;
            if (d2 > Reach * Reach) continue;
            int at = found < kTags ? found++ : kTags;
            if (at == kTags && d2 >= nearest[kTags - 1].d2) continue;
            if (at == kTags) at = kTags - 1;
            for (; at > 0 && nearest[at - 1].d2 > d2; --at) nearest[at] = nearest[at - 1];
            nearest[at] = {w, d2};
        }
    }
    float placed[kTags][3];  // x, y and width on screen
    for (int i = 0; i < kTags; ++i) {
        eng::Image* box = Tags[i].box.Get();
        eng::Text* name = Tags[i].name.Get();
        if (!box || !name) continue;
        game::Weapon* w = i < found ? nearest[i].weapon : nullptr;
        eng::Vector3 at{0.0f};
        if (w) at = cam->WorldToScreenPoint(w->transform().position() + eng::Vector3{0.0f, Lift, 0.0f});
        if (!w || at.z <= 0.0f) {
            if (box->gameObject().activeSelf()) box->gameObject().SetActive(false);
            shown_[i] = {};
            placed[i][0] = placed[i][1] = -1e9f;
            placed[i][2] = 0.0f;
            continue;
        }
        if (shown_[i].Get() != w) {
            shown_[i] = eng::Ref<game::Weapon>(w);
            const LootKind* kind = w->gameObject().GetComponent<LootKind>();
            name->SetText(kind ? kind->kind->name : "");
            name->color = kind ? LootTint(*kind->kind) : eng::Color{1, 1, 1, 1};
            // The box as wide as its name, so that tags of loot lying side by side stay apart.
            if (eng::RectTransform* rect = box->gameObject().GetComponent<eng::RectTransform>())
                rect->sizeDelta.x = name->preferredSize().x + 28.0f;
        }
        // Tags of loot lying close together stack upward instead of covering each other.
        const eng::RectTransform* rect = box->gameObject().GetComponent<eng::RectTransform>();
        const float scale = box->transform().lossyScale().y;
        const eng::Vector2 size = rect ? rect->sizeDelta * scale : eng::Vector2{0.0f};
        for (int j = 0; j < i; ++j)
            if (std::abs(placed[j][0] - at.x) < 0.5f * (size.x + placed[j][2]) && std::abs(placed[j][1] - at.y) < size.y)
                at.y = placed[j][1] + size.y * 1.1f;
        placed[i][0] = at.x;
        placed[i][1] = at.y;
        placed[i][2] = size.x;
        box->transform().SetPosition({at.x, at.y, 0.0f});
        if (!box->gameObject().activeSelf()) box->gameObject().SetActive(true);
    }
}

}  // namespace content
