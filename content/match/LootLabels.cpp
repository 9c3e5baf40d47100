#include "content/match/LootLabels.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "combatants/Player.h"
#include "content/loot/LootTemplates.h"
#include "content/ui/HudKit.h"
#include "content/weapons/WeaponTemplates.h"
#include "loot/Collectible.h"
#include "match/MatchFlow.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "weapons/Weapon.h"

namespace content {

namespace {

// One pick-up in reach. Guns rank before everything else, then the nearer first.
struct Near {
    game::Weapon* weapon = nullptr;
    game::Collectible* item = nullptr;
    int rank = 0;
    float d2 = 0.0f;
    float lift = 0.0f;
    eng::Vector3 at{0.0f};  // where its tag hangs on the screen

    bool Before(const Near& o) const { return rank != o.rank ? rank < o.rank : d2 < o.d2; }
    eng::Behaviour* thing() const {
        return weapon ? static_cast<eng::Behaviour*>(weapon) : static_cast<eng::Behaviour*>(item);
    }
};

bool Lying(const game::Weapon& w) {
    const eng::GameObject* look = w.NotTaken.Get();
    return !w.Engaged && look && look->activeSelf() && w.gameObject().activeInHierarchy();
}

// A chest lies closed until it is opened (it then goes); a box or a drink until it is taken.
bool Lying(const game::Collectible& c) {
    if (!c.enabled() || !c.gameObject().activeInHierarchy()) return false;
    const eng::GameObject* closed = c.IsChest ? c.NotOpened.Get() : nullptr;
    return !closed || closed->activeSelf();
}

constexpr std::string_view kChestName = "CHEST";

}  // namespace

LootName NameOf(const game::Weapon& w) {
    const LootKind* kind = w.gameObject().GetComponent<LootKind>();
    if (!kind || !kind->kind) return {"", ui::kInk};
    return {kind->kind->name, LootTint(*kind->kind)};
}

LootName NameOf(const game::Collectible& c, std::array<char, 32>& buffer) {
    if (c.IsChest) return {kChestName, ui::kAccent};
    if (!c.NotAmmo) {
        const AmmoLabel ammo = AmmoLabelOf(c.WhichAmmo);
        return {ammo.name, ammo.color};
    }
    // What the drink gives back, whole points: "+50 Shield".
    char* out = buffer.data();
    char* const end = out + buffer.size();
    *out++ = '+';
    out = std::to_chars(out, end, static_cast<int>(std::lround(c.HowMuchHealth))).ptr;
    const std::string_view what = c.IsShield ? " Shield" : " Health";
    for (char ch : what)
        if (out < end) *out++ = ch;
    return {{buffer.data(), static_cast<size_t>(out - buffer.data())}, c.IsShield ? ui::kShieldBlue : ui::kHealthGreen};
}

void LootLabels::Start() {
    std::string_view longest = kChestName;
    for (const WeaponKind& k : kWeaponKinds)
        if (std::string_view(k.name).size() > longest.size()) longest = k.name;
    for (int type = 0; type < game::kGunAmmoTypes; ++type)
        if (std::string_view(AmmoLabelOf(type).name).size() > longest.size()) longest = AmmoLabelOf(type).name;
    for (Tag& tag : Tags)
        if (eng::Text* name = tag.name.Get()) {
            name->SetText(longest);
            name->preferredSize();
            name->SetText("");
        }
}

void LootLabels::LateUpdate() {
    const game::MatchFlow* match = Match.Get();
    const game::Player* p = match ? match->Followed() : nullptr;
    const eng::Camera* cam = eng::Camera::main(scene());
    std::array<Near, kTags> nearest{};
    int found = 0;
    const eng::Vector4 screen = cam ? cam->pixelRect() : eng::Vector4{0.0f};
    if (p && !p->IsDead && cam) {
        // The few that rank first, kept in order as they come: a handful of slots, no sorting
        // of the lists. Loot off the screen takes no tag from loot on it.
        const eng::Vector3 me = p->transform().position();
        // What the player stands at and takes shows its take ring: what it is and how far the
        // take has come. A tag would only cover the ring.
        const eng::GameObject* taking = p->HitObj.Get();
        const auto offer = [&](Near n, const eng::Transform& at) {
            const eng::Vector3 d = at.position() - me;
            n.d2 = d.x * d.x + d.y * d.y + d.z * d.z;
            if (n.d2 > Reach * Reach) return;
            if (found == kTags && !n.Before(nearest[kTags - 1])) return;
            n.at = cam->WorldToScreenPoint(at.position() + eng::Vector3{0.0f, n.lift, 0.0f});
            if (n.at.z <= 0.0f || n.at.x < screen.x || n.at.x > screen.x + screen.z || n.at.y < screen.y ||
                n.at.y > screen.y + screen.w)
                return;
            int i = found < kTags ? found++ : kTags - 1;
            for (; i > 0 && n.Before(nearest[i - 1]); --i) nearest[i] = nearest[i - 1];
            nearest[i] = n;
        };
        for (const eng::Ref<game::Weapon>& ref : match->WeaponsInPlay())
            if (game::Weapon* w = ref.Get(); w && Lying(*w) && &w->gameObject() != taking)
                offer({w, nullptr, w->Consumable ? 1 : 0, 0.0f, Lift}, w->transform());
        for (const auto* list : {&match->PickUpsInPlay(), &match->ChestsInPlay()})
            for (const eng::Ref<game::Collectible>& ref : *list)
                if (game::Collectible* c = ref.Get(); c && Lying(*c) && &c->gameObject() != taking)
                    offer({nullptr, c, 1, 0.0f, c->IsChest ? ChestLift : Lift}, c->transform());
    }
    float placed[kTags][3];  // x, y and width on screen
    for (int i = 0; i < kTags; ++i) {
        eng::Image* box = Tags[i].box.Get();
        eng::Text* name = Tags[i].name.Get();
        if (!box || !name) continue;
        const Near* n = i < found ? &nearest[i] : nullptr;
        if (!n) {
            if (box->gameObject().activeSelf()) box->gameObject().SetActive(false);
            shown_[i] = {};
            placed[i][0] = placed[i][1] = -1e9f;
            placed[i][2] = 0.0f;
            continue;
        }
        if (shown_[i].Get() != n->thing()) {
            shown_[i] = eng::Ref<eng::Behaviour>(n->thing());
            std::array<char, 32> buffer;
            const LootName said = n->weapon ? NameOf(*n->weapon) : NameOf(*n->item, buffer);
            name->SetText(said.text);
            name->color = said.color;
            // The box as wide as its name, so that tags of loot lying side by side stay apart.
            if (eng::RectTransform* rect = box->gameObject().GetComponent<eng::RectTransform>())
                rect->sizeDelta.x = name->preferredSize().x + 28.0f;
        }
        // Tags of loot lying close together stack upward instead of covering each other.
        eng::Vector3 at = n->at;
        const eng::RectTransform* rect = box->gameObject().GetComponent<eng::RectTransform>();
        const float scale = box->transform().lossyScale().y;
        const eng::Vector2 size = rect ? rect->sizeDelta * scale : eng::Vector2{0.0f};
        for (int j = 0; j < i; ++j)
            if (std::abs(placed[j][0] - at.x) < 0.5f * (size.x + placed[j][2]) && std::abs(placed[j][1] - at.y) < size.y)
                at.y = placed[j][1] + size.y * 1.1f;
        // Whole on the screen, so that loot at its edge is still named in full.
        const eng::Vector2 lo{screen.x + 0.5f * size.x, screen.y + 0.5f * size.y};
        at.x = std::clamp(at.x, lo.x, std::max(lo.x, screen.x + screen.z - 0.5f * size.x));
        at.y = std::clamp(at.y, lo.y, std::max(lo.y, screen.y + screen.w - 0.5f * size.y));
        placed[i][0] = at.x;
        placed[i][1] = at.y;
        placed[i][2] = size.x;
        box->transform().SetPosition({at.x, at.y, 0.0f});
        if (!box->gameObject().activeSelf()) box->gameObject().SetActive(true);
    }
}

}  // namespace content
