#include "content/match/Minimap.h"

#include <cmath>
#include <cstring>

#include "combatants/Player.h"
#include "content/art/Canvas2D.h"
#include "content/ui/HudKit.h"
#include "match/MatchFlow.h"
#include "platform/core/VectorMath.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "storm/StormCircle.h"

namespace content {

using eng::Color;
using eng::Vector2;
using eng::Vector3;

namespace {

constexpr Color kSea{0.10f, 0.32f, 0.52f, 1.0f};
constexpr Color kLand{0.38f, 0.70f, 0.36f, 1.0f};
// Mixed into the pixels by hand in Repaint, which reads the three colour channels and not the
// alpha.
constexpr Color kStormTint{0.45f, 0.12f, 0.62f, 1.0f};
constexpr Color kSafeRim{1.0f, 1.0f, 1.0f, 0.95f};
constexpr Color kNextRim{1.0f, 1.0f, 1.0f, 0.6f};
constexpr Color kRoute{1.0f, 1.0f, 1.0f, 0.85f};
constexpr Color kMate{0.30f, 0.70f, 1.0f, 1.0f};
constexpr Color kMe{1.0f, 0.82f, 0.18f, 1.0f};
constexpr Color kOutline{0.05f, 0.06f, 0.10f, 1.0f};

float RimDistance(const eng::Ref<eng::Transform>& centre, const eng::Ref<eng::Transform>& rim) {
    return centre && rim ? eng::Distance(centre->position(), rim->position()) : 0.0f;
}

}  // namespace

Vector2 Minimap::MapPoint(Vector3 world) const {
    // Straight down with north (+z) up and east (+x) to the right.
    const float k = kSize / (2.0f * HalfSize);
    // The world's origin lands in the middle and (-HalfSize, +HalfSize) at pixel (0, 0). Rows run
    // downwards, hence the flipped z. Nothing is clamped, so far-off points fall outside the
    // picture.
    return {(world.x + HalfSize) * k, (HalfSize - world.z) * k};
}

void Minimap::Awake() { texture_.Resize(kSize, kSize); }

void Minimap::DrawIsland() {
    // Set before the attempt, so the picture is made once whichever way it turns out.
    islandDrawn_ = true;
    eng::Texture shot;
    eng::Renderer* renderer = engine().FindService<eng::Renderer>();
    if (MapCam && renderer && renderer->RenderToTexture(scene(), *MapCam, kSize, kSize, shot)) {
        island_ = shot.pixels();
        return;
    }
    // No GPU to draw with: a plain island on the sea keeps the marks readable.
    Canvas2D c(texture_, 0, 0, kSize, kSize);
    c.Clear(kSea);
    // The land reaches nine tenths of the way from the centre to the map's edge.
    c.Fill(Shape2D::Circle(MapPoint(Vector3(0.0f)), 0.9f * kSize / 2.0f), Paint::Solid(kLand));
    island_ = texture_.pixels();
}

void Minimap::LateUpdate() {
    const bool on = MapCam && MapCam->gameObject().activeSelf();
    if (Panel && Panel->activeSelf() != on) Panel->SetActive(on);
    if (!on) return;
    if (Picture) ui::ShowTexture(*Picture, texture_);
    if (!islandDrawn_) DrawIsland();
    // Painting the marks is work for the processor, and a headless run has nobody to show them
    // to (a simulated match spent a quarter of its time here).
    if (engine().headless()) return;
    const float now = Time().realtimeSinceStartup();
    if (now < nextPaint_) return;
    // Counted from now and not from the missed time, so a long pause leads to one repaint, not a
    // burst.
    nextPaint_ = now + RepaintEvery;
    Repaint();
}

void Minimap::Repaint() {
    if (island_.size() != texture_.pixels().size()) return;
    std::memcpy(texture_.data(), island_.data(), island_.size());
    const float k = kSize / (2.0f * HalfSize);
    Canvas2D c(texture_, 0, 0, kSize, kSize);

    game::StormCircle* storm = Storm.Get();
    game::Player* me = Match ? Match->Followed() : nullptr;
    if (storm && storm->MovingCircle && storm->TargetCircle) {
        // The storm: everything outside the safe zone takes its colour, so the way in reads at once.
        const Vector2 safe = MapPoint(storm->MovingCircle->position());
        const float r = RimDistance(storm->MovingCircle, storm->EndTarget) * k;
        uint8_t* px = texture_.data();
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float dx = x + 0.5f - safe.x, dy = y + 0.5f - safe.y;
                if (dx * dx + dy * dy <= r * r) continue;
                uint8_t* p = px + (static_cast<size_t>(y) * kSize + x) * 4;
                for (int i = 0; i < 3; ++i) p[i] = static_cast<uint8_t>(p[i] * 0.55f + 255.0f * kStormTint[i] * 0.45f);
            }
        c.Fill(Shape2D::Circle(safe, r).Band(2.5f), Paint::Solid(kSafeRim));
        const Vector2 next = MapPoint(storm->TargetCircle->position());
        const float rn = RimDistance(storm->TargetCircle, storm->EndTargetCircle) * k;
        c.Fill(Shape2D::Circle(next, rn).Band(1.5f), Paint::Solid(kNextRim));
        if (me && me->OutsideInnerCirlce) {
            // The way to the next circle: to the nearest point of its rim.
            const Vector2 at = MapPoint(me->transform().position());
            const Vector2 d = at - next;
            const float len = eng::Length(d);
            if (len > rn && len > 1e-3f) c.Fill(Shape2D::Capsule(at, next + d / len * rn, 1.0f), Paint::Solid(kRoute));
        }
    }

    if (me && Match) {
        for (const eng::Ref<game::Player>& entry : Match->Roster()) {
            const game::Player* mate = entry.Get();
            if (!mate || mate == me || mate->Team != me->Team) continue;
            c.FillOutlined(Shape2D::Circle(MapPoint(mate->transform().position()), 5.0f), Paint::Solid(kMate), kOutline, 1.5f);
        }
        // The followed combatant: an arrow along its heading.
        const Vector2 at = MapPoint(me->transform().position());
        const Vector3 f = me->transform().forward();
        Vector2 dir{f.x, -f.z};
        const float len = eng::Length(dir);
        dir = len > 1e-4f ? dir / len : Vector2{0.0f, -1.0f};
        const Vector2 side{-dir.y, dir.x};
        const Vector2 tip = at + dir * 11.0f, back = at - dir * 5.0f;
        const Vector2 wings[2] = {back + side * 7.0f, back - side * 7.0f};
        for (const Vector2& wing : wings) c.Fill(Shape2D::Capsule(tip, wing, 2.5f).Grown(1.5f), Paint::Solid(kOutline));
        for (const Vector2& wing : wings) c.Fill(Shape2D::Capsule(tip, wing, 2.5f), Paint::Solid(kMe));
        c.FillOutlined(Shape2D::Circle(at, 4.0f), Paint::Solid(kMe), kOutline, 1.5f);
    }
    texture_.Touch();
}

}  // namespace content
