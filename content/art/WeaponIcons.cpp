// Side views of the weapons, muzzle to the right, on a 128 x 64 canvas. Each kind has its own
// silhouette and accent colour so that a glance at a slot tells them apart.
#include "content/art/IconStyle.h"
#include "content/art/Icons.h"

namespace content {

using namespace iconstyle;
using eng::Vector2;

namespace {

const eng::Color kGlint = Hex(0xffffff, 0.55f);

// Draws with no outline of its own, and must follow DrawParts, whose fills would otherwise cover
// the streak.
void Glint(Canvas2D& c, Vector2 a, Vector2 b, float r = 1.2f) { c.Fill(Shape2D::Capsule(a, b, r), Paint::Solid(kGlint)); }

}  // namespace

void PaintPistol(Canvas2D& c) {
    Paint steel = Lit(0x8c97b0, 0x4a5368, 16, 32);
    Paint grip = Lit(0xff9b42, 0xc8621c, 30, 54);
    // Later parts cover earlier ones, so the grip hides the slide's lower edge and the trigger
    // ring lies on top of both. The ring's outline also grows inward, from radius 4.5 down to 1.5,
    // which leaves its opening mostly dark.
    DrawParts(c, {
        {Rect(34, 16, 96, 30, 3), steel},
        {Rect(90, 20, 102, 27, 1), Paint::Solid(Hex(0x3a4152))},
        {Poly({{40, 28}, {62, 28}, {56, 54}, {36, 54}, {34, 50}}), grip},
        {Shape2D::Circle({66, 34}, 6).Band(3), Paint::Solid(Hex(0x4a5368))},
    });
    Glint(c, {38, 19}, {90, 19});
    for (float y : {36.0f, 41.0f, 46.0f}) c.Fill(Shape2D::Capsule({42, y}, {54, y}, 0.8f), Paint::Solid(Hex(0x9c4a12)));
}

void PaintAssaultRifle(Canvas2D& c) {
    Paint body = Lit(0x8fb35a, 0x4f6e2a, 18, 36);
    Paint dark = Lit(0x545c6e, 0x2e3340, 18, 36);
    // The gradients stop at y 36 and hold their end colour beyond it, so the magazine, which
    // reaches y 56, is evenly dark further down. The last part is a collar from x 84 to 98 that
    // hides the joint where the body ends at 92 over the barrel.
    DrawParts(c, {
        {Rect(88, 24, 124, 29, 1), dark},
        {Poly({{4, 22}, {30, 21}, {30, 34}, {12, 44}, {4, 44}}), body},
        {Rect(28, 19, 92, 35, 2.5f), body},
        {Rect(48, 13, 72, 19, 1.5f), dark},
        {Poly({{58, 34}, {70, 34}, {76, 54}, {64, 56}}), dark},
        {Poly({{38, 34}, {48, 34}, {44, 50}, {34, 50}}), dark},
        {Rect(84, 21, 98, 32, 2), dark},
    });
    Glint(c, {32, 22}, {86, 22});
    Glint(c, {8, 25}, {26, 24});
}

void PaintSubmachineGun(Canvas2D& c) {
    Paint body = Lit(0x58b4ff, 0x2a6ec2, 18, 36);
    Paint dark = Lit(0x545c6e, 0x2e3340, 18, 36);
    // The two capsules share the end (14, 24), where their round caps close the corner of the
    // stock. The body is drawn after them and covers the stock's front end and the barrel's rear.
    DrawParts(c, {
        {Shape2D::Capsule({14, 24}, {36, 24}, 2.2f), dark},
        {Shape2D::Capsule({14, 24}, {14, 38}, 2.2f), dark},
        {Rect(86, 24, 108, 30, 1), dark},
        {Rect(34, 18, 90, 35, 3), body},
        {Rect(60, 34, 70, 60, 1.5f), dark},
        {Poly({{40, 34}, {50, 34}, {46, 50}, {36, 50}}), body},
        {Rect(44, 13, 56, 18, 1), dark},
    });
    Glint(c, {38, 21}, {86, 21});
}

void PaintShotgun(Canvas2D& c) {
    Paint wood = Lit(0xd08a4e, 0x8a4f22, 20, 44);
    Paint steel = Lit(0x9aa3b8, 0x525a6e, 18, 34);
    // Barrel and tube come first so that the wooden pump and the receiver can lie across them. The
    // receiver also hides the barrel's rear end, and the stock in turn overlaps the receiver by 2
    // pixels.
    DrawParts(c, {
        {Rect(44, 19, 124, 26, 1.5f), steel},
        {Rect(58, 26, 118, 30, 1), Paint::Solid(Hex(0x525a6e))},
        {Rect(72, 26, 100, 36, 3), wood},
        {Rect(30, 18, 60, 34, 2.5f), steel},
        {Poly({{4, 27}, {32, 20}, {32, 34}, {10, 46}, {4, 46}}), wood},
        {Shape2D::Circle({48, 36}, 5).Band(2.5f), Paint::Solid(Hex(0x525a6e))},
    });
    for (float x : {78.0f, 84.0f, 90.0f, 96.0f}) c.Fill(Shape2D::Capsule({x, 28}, {x, 34}, 0.8f), Paint::Solid(Hex(0x7a431a)));
    Glint(c, {46, 21}, {120, 21});
}

void PaintSniperRifle(Canvas2D& c) {
    Paint body = Lit(0x4fd6c4, 0x21867a, 22, 38);
    Paint dark = Lit(0x545c6e, 0x2e3340, 10, 38);
    // The scope's lower edge is at y 19.5 and its two mounts start at 20. The grown outlines fill
    // that half pixel, so the scope doesn't seem to float.
    DrawParts(c, {
        {Rect(70, 26, 125, 30, 1), dark},
        {Rect(118, 24, 126, 32, 1), dark},
        {Poly({{4, 26}, {30, 24}, {30, 38}, {20, 38}, {12, 48}, {4, 48}}), body},
        {Rect(28, 23, 76, 37, 2.5f), body},
        {Rect(50, 20, 54, 24, 0.5f), dark},
        {Rect(66, 20, 70, 24, 0.5f), dark},
        {Shape2D::Capsule({42, 15}, {78, 15}, 4.5f), dark},
        {Rect(78, 10, 84, 20, 1.5f), dark},
        {Poly({{40, 37}, {48, 37}, {44, 50}, {36, 50}}), dark},
    });
    c.Fill(Shape2D::Circle({81, 15}, 2.2f), Paint::Solid(Hex(0x9ff3ff)));
    // The disc has to come before the cut: radius 4.5 minus the cut's 2.5 leaves a dark rim 2
    // pixels wide around the hole.
    c.Fill(Shape2D::Circle({11, 41}, 4.5f), Paint::Solid(kOutline));
    c.Cut(Shape2D::Circle({11, 41}, 2.5f));
    Glint(c, {44, 13}, {74, 13}, 1);
    Glint(c, {32, 26}, {72, 26});
}

void PaintRocketLauncher(Canvas2D& c) {
    Paint tube = Lit(0x9ad04e, 0x4f7a1e, 18, 40);
    Paint dark = Lit(0x545c6e, 0x2e3340, 18, 40);
    // The warhead comes first so that the front ring, from x 98 to 114, covers its flat base at
    // 112. The tube's two ends are likewise tucked under the front and rear rings.
    DrawParts(c, {
        {Poly({{112, 22}, {126, 29}, {112, 36}}), Lit(0xff6a5a, 0xc2281c, 22, 36)},
        {Rect(10, 20, 108, 38, 5), tube},
        {Rect(98, 15, 114, 43, 3), dark},
        {Rect(4, 17, 16, 41, 2.5f), dark},
        {Rect(44, 38, 54, 54, 2), dark},
        {Rect(70, 38, 78, 50, 2), dark},
        {Rect(54, 11, 66, 20, 1.5f), dark},
    });
    c.Fill(Rect(30, 26, 90, 31, 2), Paint::Solid(Hex(0xffd23f)));
    Glint(c, {16, 23}, {94, 23});
}

// A round flask of blue liquid with a cork: sips of shield.
void PaintShieldDrink(Canvas2D& c) {
    Paint glass = Paint::Solid(Hex(0xdff4ff, 0.9f));
    DrawParts(c, {
        {Rect(56, 8, 72, 26, 2), glass},
        {Shape2D::Circle({64, 40}, 19), glass},
        {Rect(54, 3, 74, 11, 2.5f), Lit(0xc98b52, 0x8a5526, 3, 11)},
    });
    // Radius 16 inside the flask's 19 leaves a wall of glass 3 pixels thick.
    c.Fill(Shape2D::Circle({64, 40}, 16), Lit(0x6fd0ff, 0x1f5fd6, 28, 56));
    c.Fill(Rect(48, 27, 80, 31, 2), Paint::Solid(Hex(0xaee6ff)));
    c.Fill(Shape2D::Capsule({55, 34}, {52, 42}, 2.2f), Paint::Solid(Hex(0xffffff, 0.75f)));
    c.Fill(Shape2D::Circle({70, 46}, 2.2f), Paint::Solid(Hex(0xffffff, 0.6f)));
}

// A tall bottle of red tonic with a white cross label: health.
void PaintHealthDrink(Canvas2D& c) {
    Paint glass = Paint::Solid(Hex(0xfff0f0, 0.9f));
    // Drawn from the top down, so the neck covers the cap's lowest 2 pixels and the bottle's
    // shoulders cover the foot of the neck.
    DrawParts(c, {
        {Rect(57, 4, 71, 16, 2), Lit(0xf2f2f2, 0xb8bcc8, 4, 16)},
        {Rect(59, 14, 69, 22, 1), glass},
        {Rect(48, 20, 80, 60, 7), glass},
    });
    // The tonic keeps 3 pixels from the sides and the bottom but 8 from the top, so the bottle
    // looks not quite full.
    c.Fill(Rect(51, 28, 77, 57, 5), Lit(0xff6b6b, 0xc0182c, 28, 57));
    c.Fill(Rect(55, 34, 73, 52, 3), Paint::Solid(Hex(0xffffff)));
    c.Fill(Rect(62, 36, 66, 50, 1), Paint::Solid(Hex(0xe0263a)));
    // Both bars are the same opaque red and share the centre (64, 43), so their crossing doesn't
    // show.
    c.Fill(Rect(57, 41, 71, 45, 1), Paint::Solid(Hex(0xe0263a)));
    c.Fill(Shape2D::Capsule({52, 24}, {52, 30}, 1.5f), Paint::Solid(Hex(0xffffff, 0.8f)));
}

}  // namespace content
