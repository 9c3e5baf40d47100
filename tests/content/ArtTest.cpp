#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "weapons/AmmoTypes.h"
#include "content/art/Canvas2D.h"
#include "content/art/IconAtlas.h"
#include "content/art/Icons.h"

namespace {

using content::AtlasRect;
using content::Canvas2D;
using content::Hex;
using content::Paint;
using content::Shape2D;
using eng::Vector2;

// An edge pixel adds only the fraction its alpha gives it, so for opaque paint the sum
// approximates the shape's geometric area in pixels.
double CoveredArea(const Canvas2D& c) {
    double sum = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) sum += c.GetPixel(x, y).a;
    return sum;
}

struct AreaCase {
    const char* name;
    Shape2D shape;
    float area;
};

TEST(Canvas2D, CoverageOfEachShapeAddsUpToItsArea) {
    const float pi = 3.14159265f;
    // Expected areas come from geometry. The round rect is 40 by 20 less four corners, (4 - pi) *
    // 6 * 6. The capsule is its segment length, sqrt(30 * 30 + 10 * 10), times the diameter 6,
    // plus one circle of radius 3. A band of 4 on radius 20 runs from 18 to 22. The two triangles
    // differ only in winding, which must not matter.
    const AreaCase cases[] = {
        {"circle", Shape2D::Circle({32, 32}, 10), pi * 100},
        {"rect", Shape2D::RoundRect({10.3f, 20.6f}, {30.3f, 30.6f}, 0), 200},
        {"round rect", Shape2D::RoundRect({10, 10}, {50, 30}, 6), 800 - (4 - pi) * 36},
        {"triangle", Shape2D::Polygon({{5, 5}, {45, 5}, {5, 45}}), 800},
        {"triangle reversed", Shape2D::Polygon({{5, 45}, {45, 5}, {5, 5}}), 800},
        {"capsule", Shape2D::Capsule({12, 30}, {42, 40}, 3), std::sqrt(1000.0f) * 6 + pi * 9},
        {"ring", Shape2D::Circle({32, 32}, 20).Band(4), pi * (22 * 22 - 18 * 18)},
        {"grown circle", Shape2D::Circle({32, 32}, 8).Grown(4), pi * 144},
        {"degenerate polygon", Shape2D::Polygon({{1, 1}, {40, 40}}), 0},
    };
    for (const AreaCase& k : cases) {
        // A new texture for each case starts transparent, so the sum holds one shape only.
        eng::Texture t(64, 64);
        Canvas2D c(t, 0, 0, 64, 64);
        c.Fill(k.shape, Paint::Solid(Hex(0xffffff)));
        // The slack is 1.5 percent plus one pixel, about 5.7 for the circle of 314. The fixed part
        // keeps the bound usable when the expected area is 0.
        EXPECT_NEAR(CoveredArea(c), k.area, 0.015f * k.area + 1.0f) << k.name;
    }
}

TEST(Canvas2D, EdgesAreAntiAliasedAndInsideIsSolid) {
    eng::Texture t(64, 64);
    Canvas2D c(t, 0, 0, 64, 64);
    // With the centre at 32.3 the row meets the rim near 12.3 and 52.3, within a pixel at each
    // end, so both ends must come out partly covered.
    c.Fill(Shape2D::Circle({32.3f, 32}, 20), Paint::Solid(Hex(0xff0000)));
    EXPECT_FLOAT_EQ(c.GetPixel(32, 32).a, 1.0f);
    EXPECT_FLOAT_EQ(c.GetPixel(2, 2).a, 0.0f);
    int partial = 0;
    for (int x = 0; x < 64; ++x) {
        float a = c.GetPixel(x, 32).a;
        if (a > 0.02f && a < 0.98f) ++partial;
    }
    EXPECT_GE(partial, 2);  // one soft pixel on each side of the row
}

TEST(Canvas2D, BlendsStraightAlphaOver) {
    eng::Texture t(8, 8);
    Canvas2D c(t, 0, 0, 8, 8);
    c.Fill(Shape2D::RoundRect({0, 0}, {4, 8}, 0), Paint::Solid(Hex(0x0000ff)));
    // Over blue, red and blue each end at 0.5 and alpha at 0.5 + 0.5 = 1. Over nothing, red stays
    // 1 with alpha 0.5; premultiplied storage would give red 0.5 there.
    c.Fill(Shape2D::RoundRect({0, 0}, {8, 8}, 0), Paint::Solid(Hex(0xff0000, 0.5f)));
    eng::Color over = c.GetPixel(1, 1);  // half red over opaque blue
    EXPECT_NEAR(over.r, 0.5f, 0.01f);
    EXPECT_NEAR(over.b, 0.5f, 0.01f);
    EXPECT_NEAR(over.a, 1.0f, 0.01f);
    eng::Color alone = c.GetPixel(6, 1);  // half red over nothing keeps its full colour
    EXPECT_NEAR(alone.r, 1.0f, 0.01f);
    EXPECT_NEAR(alone.a, 0.5f, 0.01f);
    // Cut removes what is painted in rows 0 to 3 and must leave the rows below untouched.
    c.Cut(Shape2D::RoundRect({0, 0}, {8, 4}, 0));
    EXPECT_EQ(c.GetPixel(1, 1).a, 0.0f);
    EXPECT_NEAR(c.GetPixel(1, 6).a, 1.0f, 0.01f);
}

TEST(Canvas2D, NeverPaintsOutsideItsRegion) {
    eng::Texture t(32, 32);
    {
        Canvas2D c(t, 10, 12, 8, 6);
        // The circle is centred on the region's own corner, texture pixel (10, 12), and is large
        // enough to cover the whole region and far beyond it.
        c.Fill(Shape2D::Circle({0, 0}, 100), Paint::Solid(Hex(0xffffff)));
    }
    // Only local pixels 0 to 3 on each axis have texture behind them. Both Fill and Clear must
    // stop there.
    Canvas2D clipped(t, 28, 28, 16, 16);  // mostly off the texture
    clipped.Fill(Shape2D::Circle({8, 8}, 100), Paint::Solid(Hex(0xffffff)));
    clipped.Clear(Hex(0xffffff));
    Canvas2D whole(t, 0, 0, 32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            bool inFirst = x >= 10 && x < 18 && y >= 12 && y < 18;
            bool inSecond = x >= 28 && y >= 28;
            EXPECT_EQ(whole.GetPixel(x, y).a, (inFirst || inSecond) ? 1.0f : 0.0f) << x << "," << y;
        }
    EXPECT_EQ(clipped.GetPixel(10, 10).a, 0.0f);  // beyond the texture reads as nothing
}

// True when the gap is smaller than pad on both axes. With pad 2, a rect ending at x 30 and one
// starting at 32 are apart; with pad 0, touching edges do not count as overlap.
bool Overlap(const AtlasRect& a, const AtlasRect& b, int pad) {
    return a.x < b.x + b.width + pad && b.x < a.x + a.width + pad && a.y < b.y + b.height + pad &&
           b.y < a.y + a.height + pad;
}

TEST(PackShelves, PlacesEveryFittingItemApartAndInside) {
    std::vector<AtlasRect> sizes = {{0, 0, 30, 10}, {0, 0, 50, 40}, {0, 0, 20, 20}, {0, 0, 120, 5},
                                    {0, 0, 61, 40}, {0, 0, 10, 10}, {0, 0, 0, 10},  {0, 0, 99, 12}};
    // PackShelves reports through this the height it took up, bottom padding included.
    int used = 0;
    std::vector<AtlasRect> r = content::PackShelves(sizes, 100, 2, used);
    ASSERT_EQ(r.size(), sizes.size());
    for (size_t i = 0; i < r.size(); ++i) {
        // Padding of 2 on both sides leaves 96 usable, so widths 120 and 99 are refused, as is the
        // empty item. Refused items keep their index in the result and are marked by width 0.
        bool fits = sizes[i].width > 0 && sizes[i].width + 4 <= 100;
        if (!fits) {
            EXPECT_EQ(r[i].width, 0) << i;
            continue;
        }
        EXPECT_EQ(r[i].width, sizes[i].width) << i;
        EXPECT_EQ(r[i].height, sizes[i].height) << i;
        EXPECT_GE(r[i].x, 2);
        EXPECT_GE(r[i].y, 2);
        EXPECT_LE(r[i].x + r[i].width + 2, 100) << i;
        EXPECT_LE(r[i].y + r[i].height + 2, used) << i;
        for (size_t j = 0; j < i; ++j)
            if (r[j].width > 0) {
                EXPECT_FALSE(Overlap(r[i], r[j], 2)) << i << " and " << j;
            }
    }
}

// The atlas is built once and shared, and View hands out a canvas that can paint, so tests here
// must only read or they would disturb each other.
class IconAtlasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { atlas_ = new content::IconAtlas(content::BuildIconAtlas()); }
    static void TearDownTestSuite() { delete atlas_; }
    static Canvas2D View(const AtlasRect& r) { return Canvas2D(atlas_->texture, r.x, r.y, r.width, r.height); }
    static content::IconAtlas* atlas_;
};
content::IconAtlas* IconAtlasTest::atlas_ = nullptr;

TEST_F(IconAtlasTest, HoldsEveryIconWithItsOwnPaintedRect) {
    const auto& icons = content::Icons();
    ASSERT_EQ(atlas_->rects.size(), icons.size());
    eng::Texture& t = atlas_->texture;
    // A power of two shares no bits with the number below it: 256 & 255 is 0, while 192 & 191 is
    // 128.
    EXPECT_EQ(t.height() & (t.height() - 1), 0) << "height is a power of two";
    for (const auto& def : icons) {
        ASSERT_TRUE(atlas_->rects.count(def.name)) << def.name;
        const AtlasRect& r = atlas_->rects.at(def.name);
        EXPECT_EQ(r.width, def.width);
        EXPECT_EQ(r.height, def.height);
        EXPECT_LE(r.x + r.width, t.width());
        EXPECT_LE(r.y + r.height, t.height());
        double area = CoveredArea(View(r));
        EXPECT_GT(area, 0.1f * r.width * r.height) << def.name << " is nearly empty";
        for (const auto& [other, o] : atlas_->rects)
            if (other != def.name) {
                EXPECT_FALSE(Overlap(r, o, 0)) << def.name << " overlaps " << other;
            }
    }
    // Everything outside the rects (the gutters) stays transparent, so filtering never bleeds.
    double covered = 0;
    for (const auto& [name, r] : atlas_->rects) covered += CoveredArea(View(r));
    Canvas2D whole(t, 0, 0, t.width(), t.height());
    // The rects were shown not to overlap, so their areas add up without double counting and any
    // excess is paint in a gutter. One stray opaque pixel is enough to fail.
    EXPECT_NEAR(CoveredArea(whole), covered, 0.5f);
}

TEST_F(IconAtlasTest, IconsOfOneSizeAreDifferentPictures) {
    const auto& icons = content::Icons();
    const eng::Texture& t = atlas_->texture;
    for (size_t i = 0; i < icons.size(); ++i)
        for (size_t j = i + 1; j < icons.size(); ++j) {
            if (icons[i].width != icons[j].width || icons[i].height != icons[j].height) continue;
            const AtlasRect& a = atlas_->rects.at(icons[i].name);
            const AtlasRect& b = atlas_->rects.at(icons[j].name);
            double diff = 0;
            // Walks the stored channels directly, four to a pixel, which is why x runs to four
            // times the width. Dividing by the same count below gives the mean difference per
            // channel.
            for (int y = 0; y < a.height; ++y)
                for (int x = 0; x < a.width * 4; ++x)
                    diff += std::abs(t.pixels()[((a.y + y) * t.width()) * 4 + a.x * 4 + x] -
                                     t.pixels()[((b.y + y) * t.width()) * 4 + b.x * 4 + x]);
            EXPECT_GT(diff / (a.width * a.height * 4), 4.0) << icons[i].name << " vs " << icons[j].name;
        }
}

TEST_F(IconAtlasTest, UtilityImagesHaveTheShapeTheRendererAssumes) {
    Canvas2D white = View(atlas_->rects.at("white"));
    for (int y = 0; y < white.height(); ++y)
        for (int x = 0; x < white.width(); ++x) EXPECT_EQ(white.GetPixel(x, y), eng::Color(1)) << x << "," << y;

    // The particle fades from opaque in the middle to nothing at its rim, never rising again.
    Canvas2D particle = View(atlas_->rects.at("particle"));
    int mid = particle.width() / 2;
    EXPECT_GT(particle.GetPixel(mid, mid).a, 0.95f);
    EXPECT_LT(particle.GetPixel(particle.width() - 1, mid).a, 0.02f);
    // Follows the middle row from centre to right rim; the small allowance absorbs rounding
    // between neighbours.
    for (int x = mid; x + 1 < particle.width(); ++x)
        EXPECT_GE(particle.GetPixel(x, mid).a + 1e-3f, particle.GetPixel(x + 1, mid).a);

    // 9-slice frames: the middle band (between the 16-pixel corners) repeats across and down,
    // so stretching it shows no seams.
    for (const char* name : {"button", "button_pressed", "frame"}) {
        Canvas2D f = View(atlas_->rects.at(name));
        for (int y = 0; y < f.height(); ++y)
            for (int x = 17; x < f.width() - 17; ++x)
                EXPECT_EQ(f.GetPixel(x, y), f.GetPixel(16, y)) << name << " row " << y;
        // Down the image only alpha is compared, so the colour may still shade from top to bottom.
        for (int x = 0; x < f.width(); ++x)
            EXPECT_NEAR(f.GetPixel(x, 31).a, f.GetPixel(x, 32).a, 0.01f) << name << " column " << x;
        EXPECT_EQ(f.GetPixel(0, 0).a, 0.0f) << name << " corner is rounded";
    }
}

TEST(Icons, AmmoTypesMapToIconsAndLookUpIsByName) {
    for (int i = 0; i < content::AmmoIconCount(); ++i) {
        ASSERT_NE(content::AmmoIconName(i), nullptr);
        EXPECT_NE(content::FindIcon(content::AmmoIconName(i)), nullptr) << i;
    }
    EXPECT_EQ(content::AmmoIconCount(), 5);
    for (int bad : {-1, game::kGunAmmoTypes, game::kStormAmmoType, game::kFallAmmoType}) EXPECT_EQ(content::AmmoIconName(bad), nullptr) << bad;
    EXPECT_EQ(content::FindIcon("no such icon"), nullptr);
    EXPECT_EQ(content::FindIcon(nullptr), nullptr);
    std::set<std::string> names;
    // The atlas looks its rects up by name, so two icons sharing one would be indistinguishable
    // there.
    for (const auto& def : content::Icons()) EXPECT_TRUE(names.insert(def.name).second) << def.name;
}

}  // namespace
