#include "content/match/HitMarker.h"

#include <algorithm>
#include <cmath>

#include "combatants/Player.h"
#include "content/ui/HudKit.h"
#include "match/MatchFlow.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiObjects.h"

namespace content {

void HitMarker::Awake() {
    // Four short strokes toward the centre, with a gap in the middle for the target.
    constexpr int kSide = 48;
    texture_.Resize(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float u = (x + 0.5f) / kSide * 2.0f - 1.0f, v = (y + 0.5f) / kSide * 2.0f - 1.0f;
            // Pixel (36, 36) has u = v = 0.52, so it lies on a diagonal and is opaque; (36, 24) is
            // 0.5 off and stays clear.
            const float along = std::abs(std::abs(u) - std::abs(v));  // distance from a diagonal
            const float r = std::max(std::abs(u), std::abs(v));
            const bool stroke = along < 0.16f && r > 0.35f && r < 0.95f;
            texture_.SetPixel(x, y, 255, 255, 255, stroke ? 255 : 0);
        }
    texture_.Touch();
    watched_.reserve(64);
}

float HitMarker::SinceLastMark() const { return Time().time() - shownAt_; }

// Time and kind are stored even without an image or camera, so SinceLastMark and LastWasKill still
// report the hit. The mark keeps this screen point while it fades.
void HitMarker::Show(const game::Player& victim, bool kill) {
    shownAt_ = Time().time();
    kill_ = kill;
    eng::Image* mark = Mark.Get();
    const eng::Camera* cam = eng::Camera::main(scene());
    if (!mark || !cam) return;
    const eng::Vector3 at = cam->WorldToScreenPoint(victim.transform().position() + eng::Vector3{0.0f, 1.2f, 0.0f});
    mark->transform().SetPosition({at.x, at.y, 0.0f});
    const float scale = kill ? 1.5f : 1.0f;
    mark->transform().SetLocalScale({scale, scale, 1.0f});
}

void HitMarker::Update() {
    const game::MatchFlow* match = Match.Get();
    const game::Player* shooter = match ? match->Followed() : nullptr;
    if (shooter) {
        // Newcomers first (the roster fills during the lobby), then every watched one's change.
        for (const eng::Ref<game::Player>& p : match->Roster()) {
            if (!p || p.Get() == shooter) continue;
            const bool known = std::any_of(watched_.begin(), watched_.end(), [&](const Watched& w) { return w.who == p; });
            if (!known) watched_.push_back({p, p->Shield + p->Health, p->IsDead});
        }
        for (Watched& w : watched_) {
            const game::Player* p = w.who.Get();
            if (!p || w.out) continue;
            const float left = p->Shield + p->Health;
            const bool byShooter = p->KilledBy.Get() == shooter;
            if (p->IsDead) {
                w.out = true;
                if (byShooter) Show(*p, true);
            } else if (left < w.left - 0.01f && byShooter) {
                Show(*p, false);
            }
            w.left = left;
        }
        std::erase_if(watched_, [](const Watched& w) { return !w.who; });
    }
    if (eng::Image* mark = Mark.Get()) {
        ui::ShowTexture(*mark, texture_);
        const float t = FadeTime > 0.0f ? std::clamp(1.0f - SinceLastMark() / FadeTime, 0.0f, 1.0f) : 0.0f;
        eng::Color c = kill_ ? KillTint : HitTint;
        c.a *= t;
        mark->color = c;
    }
}

}  // namespace content
