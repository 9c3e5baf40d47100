// The shop's pictures: one cell of the sheet per character and per pod, in the order of the
// looks, never blank; drawn from the models with a GPU, painted in each model's colours
// without one; and handed to every combatant's model set and pod.
#include <gtest/gtest.h>

#include <set>

#include "combatants/Player.h"
#include "content/Content.h"
#include "content/match/Combatants.h"
#include "content/models/CharacterLooks.h"
#include "content/models/ModelVisuals.h"
#include "content/models/PodLooks.h"
#include "content/shop/ShopPictures.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "presentation/LandPod.h"
#include "presentation/Models.h"
#include "tests/support/OffscreenEngine.h"
#include "tests/support/TestEngine.h"

using namespace eng;

namespace {

using Rgba = std::array<int, 4>;

Rgba At(const Sprite& s, int x, int y) {
    const uint8_t* p = s.texture->pixels().data() + (static_cast<size_t>(s.y + y) * s.texture->width() + s.x + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

int Far(const Rgba& a, const Rgba& b) { return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]); }

// Share of the cell's pixels that are not the backdrop (the colour of its top-left corner).
float Covered(const Sprite& s) {
    const Rgba backdrop = At(s, 0, 0);
    int n = 0;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) n += Far(At(s, x, y), backdrop) > 40;
    return static_cast<float>(n) / (s.width * s.height);
}

bool HasColour(const Sprite& s, Color c) {
    const Rgba want{static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f), 255};
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            if (Far(At(s, x, y), want) <= 6) return true;
    return false;
}

// Cells of the right count and size, each in its own place inside the sheet, with a figure in it.
void ExpectCells(const content::ShopPictures& p) {
    ASSERT_EQ(p.characters().size(), content::CharacterLooks().size());
    ASSERT_EQ(p.pods().size(), content::PodLooks().size());
    std::set<std::pair<int, int>> places;
    std::vector<Sprite> all = p.characters();
    all.insert(all.end(), p.pods().begin(), p.pods().end());
    for (const Sprite& s : all) {
        EXPECT_EQ(s.texture, &p.sheet());
        EXPECT_EQ(s.width, content::ShopPictures::kCell);
        EXPECT_LE(s.x + s.width, p.sheet().width());
        EXPECT_LE(s.y + s.height, p.sheet().height());
        EXPECT_NEAR(s.uvMin.x * p.sheet().width(), s.x, 1e-3f);
        EXPECT_NEAR(s.uvMax.y * p.sheet().height(), s.y + s.height, 1e-3f);
        places.insert({s.x, s.y});
        EXPECT_GT(Covered(s), 0.06f) << s.x << "," << s.y;
        EXPECT_LT(Covered(s), 0.8f) << s.x << "," << s.y;
    }
    EXPECT_EQ(places.size(), all.size());
}

}  // namespace

TEST(ShopPictures, HeadlessEachModelGetsASilhouetteInItsOwnColours) {
    testsupport::TestEngine t;
    content::InstallServices(t.engine());
    const content::ShopPictures& p = content::InstallShopPictures(t.engine());
    EXPECT_FALSE(p.rendered());
    EXPECT_EQ(&content::InstallShopPictures(t.engine()), &p);
    ExpectCells(p);
    for (size_t i = 0; i < p.characters().size(); ++i) {
        const content::HumanoidLook& body = content::CharacterLooks()[i].body;
        SCOPED_TRACE(body.name);
        EXPECT_TRUE(HasColour(p.characters()[i], body.shirt));
        EXPECT_TRUE(HasColour(p.characters()[i], body.trousers));
        EXPECT_TRUE(HasColour(p.characters()[i], body.skin));
    }
    for (size_t i = 0; i < p.pods().size(); ++i) {
        SCOPED_TRACE(content::PodLooks()[i].name);
        EXPECT_TRUE(HasColour(p.pods()[i], content::PodLooks()[i].hull));
        EXPECT_TRUE(HasColour(p.pods()[i], content::PodLooks()[i].doorColor));
    }
}

TEST(ShopPictures, EveryCombatantsModelSetAndPodCarryThemInLookOrder) {
    testsupport::TestEngine t;
    content::InstallServices(t.engine());
    content::ModelLibrary library;
    game::Player* p = nullptr;
    t.Load([&](Scene& s) { p = &content::BuildCombatant(s.CreateObject("Bot"), library, true); });
    const content::ShopPictures& pictures = content::InstallShopPictures(t.engine());
    EXPECT_EQ(p->models()->TheSprites, pictures.characters());
    EXPECT_EQ(p->locomotion().Pod()->GetComponent<game::LandPod>()->TheSprites, pictures.pods());
}

TEST(ShopPictures, WithAGpuTheyAreDrawnFromTheModels) {
    testsupport::OffscreenEngine r(320, 180);
    ASSERT_TRUE(r.ok()) << r.error();
    InstallAnimation(r.engine());
    const content::ShopPictures& p = content::InstallShopPictures(r.engine());
    ASSERT_TRUE(p.rendered());
    ExpectCells(p);
    // Lit and shaded, not flat: many more colours than a painted silhouette has, and no two
    // characters alike.
    std::set<std::vector<uint8_t>> pictures;
    for (const Sprite& s : p.characters()) {
        std::set<int> colours;
        std::vector<uint8_t> pixels;
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) {
                const Rgba c = At(s, x, y);
                colours.insert(c[0] << 16 | c[1] << 8 | c[2]);
                pixels.insert(pixels.end(), c.begin(), c.end());
            }
        EXPECT_GT(colours.size(), 60u);
        pictures.insert(pixels);
    }
    EXPECT_EQ(pictures.size(), p.characters().size());
    // The frame on the screen is untouched by the studio.
    EXPECT_EQ(r.engine().activeScene().objectCount(), 0u);
}
