// HUD and menu pieces: storm, coin, the right stick's knob looks, slots, health and shield,
// button frames, and the two utility images (a soft particle and a white pixel).
#include <cmath>

#include "content/art/IconStyle.h"
#include "content/art/Icons.h"

namespace content {

using namespace iconstyle;
using eng::Vector2;

namespace {

// Walks once round the centre in steps of pi / points, switching between the two radii, so a star
// has twice as many vertices as tips. With y pointing down, the start angle of -pi/2 puts the
// first tip straight up: the coin's star (centre (32, 33), outer 14, 5 tips) starts at (32, 19)
// and steps 36 degrees. Zero points gives an empty list, which becomes an empty polygon.
std::vector<Vector2> StarPoints(Vector2 centre, float outer, float inner, int points) {
    std::vector<Vector2> pts;
    for (int i = 0; i < points * 2; ++i) {
        float r = (i % 2 == 0) ? outer : inner;
        float a = -1.5707963f + i * 3.14159265f / points;
        pts.push_back(centre + r * Vector2(std::cos(a), std::sin(a)));
    }
    return pts;
}

// A chevron pointing along `dir` from `at`.
Shape2D Chevron(Vector2 at, Vector2 dir, float size) {
    // A quarter turn of `dir`, so `dir` must have length 1 for `size` to mean pixels. For (1, 0)
    // and size 13 the tip lies 13 ahead and the wings 11.7 to either side.
    Vector2 side(-dir.y, dir.x);
    return Shape2D::Polygon({at + dir * size, at + side * size * 0.9f, at + side * size * 0.45f + dir * size * 0.1f,
                             at - side * size * 0.45f + dir * size * 0.1f, at - side * size * 0.9f});
}

}  // namespace

void PaintStorm(Canvas2D& c) {
    Paint cloud = Lit(0xc9a8ff, 0x6c3fc4, 8, 40);
    // The bolt comes last so that it lies over the cloud. Its outline is laid down before the
    // cloud's fills, so it shows only where the bolt hangs out below y 39.
    DrawParts(c, {
        {Shape2D::Circle({24, 26}, 12), cloud},
        {Shape2D::Circle({38, 21}, 14), cloud},
        {Shape2D::Circle({50, 30}, 9), cloud},
        {Rect(10, 26, 56, 39, 6.5f), cloud},
        {Poly({{34, 32}, {24, 48}, {32, 48}, {26, 62}, {44, 42}, {35, 42}, {42, 32}}),
         Lit(0xfff27a, 0xffb020, 32, 62)},
    }, 2.5f);
    c.Fill(Shape2D::Capsule({30, 13}, {40, 11}, 1.6f), Paint::Solid(Hex(0xffffff, 0.55f)));
}

void PaintCoin(Canvas2D& c) {
    DrawParts(c, {{Shape2D::Circle({32, 32}, 27), Lit(0xffe45c, 0xe09a10, 5, 59)}});
    c.Fill(Shape2D::Circle({32, 32}, 21).Band(2.5f), Paint::Solid(Hex(0xc27a08)));
    // The star sits one pixel below the coin's centre because its tips reach 14 up but only about
    // 11.3 down; the shift balances it by eye.
    c.FillOutlined(Shape2D::Polygon(StarPoints({32, 33}, 14, 6, 5)), Lit(0xfff6c0, 0xffc832, 18, 46), Hex(0xc27a08), 1.5f);
    c.Fill(Shape2D::Capsule({17, 22}, {22, 14}, 2), Paint::Solid(Hex(0xffffff, 0.7f)));
}

// A fall out of the world, and the mark of an enemy plate: a skull.
void PaintSkull(Canvas2D& c) {
    const Paint bone = Lit(0xfbf7ea, 0xc9c0a6, 8, 56);
    DrawParts(c, {{Shape2D::Circle({32, 28}, 21), bone}, {Rect(20, 34, 44, 56, 5), bone}});
    const Paint hole = Paint::Solid(kOutline);
    c.Fill(Shape2D::Circle({24, 30}, 6.5f), hole);
    c.Fill(Shape2D::Circle({40, 30}, 6.5f), hole);
    c.Fill(Poly({{32, 37}, {28, 44}, {36, 44}}), hole);
    // The tooth gaps end at y 56, the jaw's own lower edge, so they run into the outline there.
    for (float x : {26.0f, 32.0f, 38.0f}) c.Fill(Rect(x - 1.2f, 48, x + 1.2f, 56, 0.5f), hole);
    c.Fill(Shape2D::Capsule({18, 20}, {24, 13}, 2), Paint::Solid(Hex(0xffffff, 0.7f)));
}

// Knob shown on the right stick while it only turns the view: arrows to all four sides.
void PaintKnobLook(Canvas2D& c) {
    Vector2 m(64, 64);
    c.Fill(Shape2D::Circle(m, 60), Paint::Radial(m, 60, Hex(0xffffff, 0.55f), Hex(0xdde6ff, 0.35f)));
    // A band reaches half its thickness to each side: 4 around radius 58 covers 56 to 60, flush
    // with the disc's rim.
    c.Fill(Shape2D::Circle(m, 58).Band(4), Paint::Solid(Hex(0xffffff, 0.9f)));
    for (Vector2 d : {Vector2(1, 0), Vector2(-1, 0), Vector2(0, 1), Vector2(0, -1)})
        c.FillOutlined(Chevron(m + d * 34.0f, d, 13), Paint::Solid(Hex(0xffffff)), Hex(0x1b1e33, 0.6f), 2);
    c.FillOutlined(Shape2D::Circle(m, 10), Paint::Solid(Hex(0xffffff)), Hex(0x1b1e33, 0.6f), 2);
}

// Knob shown while the stick also fires: red with a crosshair.
void PaintKnobShoot(Canvas2D& c) {
    Vector2 m(64, 64);
    c.Fill(Shape2D::Circle(m, 60), Paint::Radial(m, 60, Hex(0xff7a6a, 0.85f), Hex(0xd0202a, 0.8f)));
    c.Fill(Shape2D::Circle(m, 58).Band(4), Paint::Solid(Hex(0xffffff, 0.95f)));
    c.Fill(Shape2D::Circle(m, 30).Band(6), Paint::Solid(Hex(0xffffff)));
    for (Vector2 d : {Vector2(1, 0), Vector2(-1, 0), Vector2(0, 1), Vector2(0, -1)})
        c.Fill(Shape2D::Capsule(m + d * 16.0f, m + d * 44.0f, 3), Paint::Solid(Hex(0xffffff)));
    c.Fill(Shape2D::Circle(m, 5), Paint::Solid(Hex(0xffffff)));
}

void PaintEmptySlot(Canvas2D& c) {
    c.Fill(Rect(2, 2, 62, 62, 10), Paint::Solid(Hex(0x1b1e33, 0.45f)));
    c.Fill(Rect(3, 3, 61, 61, 9).Band(3), Paint::Solid(Hex(0xffffff, 0.7f)));
    c.Fill(Shape2D::Capsule({24, 32}, {40, 32}, 2.5f), Paint::Solid(Hex(0xffffff, 0.5f)));
    c.Fill(Shape2D::Capsule({32, 24}, {32, 40}, 2.5f), Paint::Solid(Hex(0xffffff, 0.5f)));
}

void PaintHealth(Canvas2D& c) {
    Paint green = Lit(0x8cff7a, 0x2fb52a, 8, 56);
    // Both bars use one gradient fixed to the canvas, so where they cross their colours agree and
    // no seam shows.
    DrawParts(c, {
        {Rect(23, 8, 41, 56, 4), green},
        {Rect(8, 23, 56, 41, 4), green},
    });
    c.Fill(Shape2D::Capsule({27, 13}, {27, 24}, 1.8f), Paint::Solid(Hex(0xffffff, 0.7f)));
    c.Fill(Shape2D::Capsule({13, 27}, {22, 27}, 1.8f), Paint::Solid(Hex(0xffffff, 0.7f)));
}

void PaintShield(Canvas2D& c) {
    Shape2D outer = Poly({{32, 5}, {56, 13}, {54, 34}, {46, 48}, {32, 59}, {18, 48}, {10, 34}, {8, 13}});
    // The growth adds up: 1 here and 3 more for the outline inside DrawParts, so the dark edge
    // ends 4 pixels outside the points, at y 1 on top.
    DrawParts(c, {{outer.Grown(1), Lit(0x7fd8ff, 0x1f6fe0, 5, 59)}});
    Shape2D inner = Poly({{32, 13}, {48, 18}, {46, 33}, {40, 44}, {32, 51}});
    c.Fill(inner, Paint::Solid(Hex(0xffffff, 0.25f)));
    c.Fill(Shape2D::Capsule({15, 18}, {16, 32}, 1.8f), Paint::Solid(Hex(0xffffff, 0.7f)));
}

// Button frames for 9-slice drawing: 16-pixel corners, plain middle rows and columns, light
// enough to be tinted by the button's colour.
void PaintButton(Canvas2D& c) {
    Shape2D body = Rect(1, 1, 63, 63, 14);
    c.Fill(body, Paint::Solid(Hex(0x30344a)));
    // The face leaves 3 pixels of the dark body above and 6 below, which reads as a raised edge.
    // The pressed version swaps these numbers and keeps the height of 53, so the face seems to
    // drop by 3 pixels.
    c.Fill(Rect(4, 4, 60, 57, 11), Paint::Linear({0, 4}, {0, 57}, Hex(0xffffff), Hex(0xdfe3ee)));
}

void PaintButtonPressed(Canvas2D& c) {
    Shape2D body = Rect(1, 1, 63, 63, 14);
    c.Fill(body, Paint::Solid(Hex(0x30344a)));
    c.Fill(Rect(4, 7, 60, 60, 11), Paint::Linear({0, 7}, {0, 60}, Hex(0xc9cedc), Hex(0xeef0f6)));
}

// Grown must come before Band: the edge moves in to 3, then the band covers 1 to 5 pixels from the
// side. The other way round, Grown would thin the band to nothing.
void PaintFrame(Canvas2D& c) { c.Fill(Rect(1, 1, 63, 63, 14).Grown(-2).Band(4), Paint::Solid(Hex(0xffffff))); }

void PaintParticle(Canvas2D& c) {
    Vector2 m(c.width() * 0.5f, c.height() * 0.5f);
    float r = m.x - 1;
    // Both ends are white and only alpha falls, so the rim doesn't darken. Smoothstep flattens the
    // fall at the centre and at the rim, where alpha is already 0 and no edge can show.
    c.Fill(Shape2D::Circle(m, r), Paint::Radial(m, r, Hex(0xffffff, 1), Hex(0xffffff, 0)).Smooth());
}

void PaintWhite(Canvas2D& c) { c.Clear(Hex(0xffffff)); }

}  // namespace content
