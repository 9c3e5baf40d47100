// Ammunition by ammo type, on 64 x 64: small rounds, medium rounds, one heavy round, shotgun
// shells and a rocket. Colours follow the type so that the HUD reads at a glance.
#include "content/art/IconStyle.h"
#include "content/art/Icons.h"

namespace content {

using namespace iconstyle;

namespace {

// One cartridge standing upright: brass case from `bottom` up to the tip's shoulder.
void Round(Canvas2D& c, float cx, float bottom, float w, float h, unsigned tipLight, unsigned tipDark) {
    float caseTop = bottom - h * 0.62f;
    float top = bottom - h;
    float hw = w * 0.5f;
    DrawParts(c, {
        {Rect(cx - hw, caseTop, cx + hw, bottom, 1.2f), Lit(0xffe07a, 0xc99a22, caseTop, bottom)},
        {Poly({{cx - hw, caseTop + 1}, {cx - hw * 0.7f, top + hw * 0.8f}, {cx, top}, {cx + hw * 0.7f, top + hw * 0.8f},
               {cx + hw, caseTop + 1}}),
         Lit(tipLight, tipDark, top, caseTop)},
    }, 2.5f);
    c.Fill(Rect(cx - hw, bottom - 3, cx + hw, bottom, 1), Paint::Solid(Hex(0xb07f12)));
    c.Fill(Shape2D::Capsule({cx - hw * 0.45f, caseTop + 3}, {cx - hw * 0.45f, bottom - 5}, w * 0.09f),
           Paint::Solid(Hex(0xffffff, 0.6f)));
}

}  // namespace

void PaintAmmoLight(Canvas2D& c) {
    for (float x : {18.0f, 32.0f, 46.0f}) Round(c, x, 54, 9, 34, 0xb0c4d8, 0x6d8198);
}

void PaintAmmoMedium(Canvas2D& c) {
    Round(c, 22, 56, 13, 44, 0xff9c4a, 0xc85a10);
    Round(c, 42, 56, 13, 44, 0xff9c4a, 0xc85a10);
}

void PaintAmmoHeavy(Canvas2D& c) { Round(c, 32, 58, 18, 52, 0x7fe36b, 0x2f9a2a); }

void PaintAmmoShells(Canvas2D& c) {
    for (float x : {22.0f, 42.0f}) {
        DrawParts(c, {
            {Rect(x - 8, 12, x + 8, 46, 3), Lit(0xff5a5a, 0xb8141e, 12, 46)},
            {Rect(x - 9, 44, x + 9, 57, 1.5f), Lit(0xffe07a, 0xc99a22, 44, 57)},
        }, 2.5f);
        c.Fill(Rect(x - 9, 53, x + 9, 57, 1), Paint::Solid(Hex(0xb07f12)));
        for (float y : {20.0f, 27.0f, 34.0f})
            c.Fill(Shape2D::Capsule({x - 5, y}, {x + 5, y}, 0.7f), Paint::Solid(Hex(0x8a0f18)));
        c.Fill(Shape2D::Capsule({x - 4.5f, 15}, {x - 4.5f, 42}, 1.2f), Paint::Solid(Hex(0xffffff, 0.5f)));
    }
}

void PaintAmmoRockets(Canvas2D& c) {
    // Nose up and to the right, as if leaving the tube; drawn in the rocket's own frame.
    using eng::Vector2;
    const Vector2 tail(17, 47), nose(47, 17);
    const Vector2 along = eng::Normalize(nose - tail), across(-along.y, along.x);
    auto at = [&](float u, float v) { return tail + along * u + across * v; };
    Paint fin = Lit(0x9ad04e, 0x4f7a1e, 30, 60);
    DrawParts(c, {
        {Poly({at(-4, 6), at(8, 6), at(-6, 14)}), fin},
        {Poly({at(-4, -6), at(8, -6), at(-6, -14)}), fin},
        {Shape2D::Capsule(at(0, 0), at(30, 0), 7), Lit(0xe8ecf2, 0x9aa2b2, 14, 56)},
        {Poly({at(28, 7), at(46, 0), at(28, -7)}), Lit(0xff6a5a, 0xc2281c, 4, 30)},
    }, 2.5f);
    c.Fill(Poly({at(12, 7.2f), at(18, 7.2f), at(18, -7.2f), at(12, -7.2f)}), Paint::Solid(Hex(0xffd23f)));
    c.Fill(Shape2D::Capsule(at(2, -3.5f), at(26, -3.5f), 1.4f), Paint::Solid(Hex(0xffffff, 0.6f)));
}

}  // namespace content
