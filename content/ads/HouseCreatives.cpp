#include "content/ads/HouseCreatives.h"

#include <cmath>

#include "content/GameAssets.h"
#include "content/art/Canvas2D.h"
#include "content/match/ModeTable.h"
#include "content/models/CharacterLooks.h"
#include "content/models/PodLooks.h"
#include "content/shop/ShopPictures.h"
#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "save/GameMode.h"

namespace content {

namespace {

std::string Price(int coins) { return coins <= 0 ? std::string("FREE") : eng::FormatN0(static_cast<int64_t>(coins)) + " COINS"; }

// The last four of a shop list: the dearest, the ones worth showing off.
template <class Looks>
size_t FirstShown(const Looks& looks) {
    // Ten looks start at index 6 and show 6 to 9. The test also keeps the unsigned subtraction
    // from wrapping when there are fewer than four.
    return looks.size() > 4 ? looks.size() - 4 : 0;
}

}  // namespace

// Painted back to front, so the order of the fills decides what covers what. Sizes are fractions
// of the width or height, so the design scales with the texture.
std::unique_ptr<eng::Texture> PaintHouseBackdrop(eng::Color accent, int width, int height) {
    auto tex = std::make_unique<eng::Texture>(width, height);
    Canvas2D c(*tex, 0, 0, width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const eng::Color night = Hex(0x0b1022);
    // 35% of the way from the night colour to the accent.
    const eng::Color deep = night + (accent - night) * 0.35f;
    c.Clear(night);
    c.Fill(Shape2D::RoundRect({0, 0}, {w, h}, 0), Paint::Linear({0, 0}, {0, h}, deep, night));
    // The sun behind the headline, and its rays.
    const eng::Vector2 sun{0.5f * w, 0.34f * h};
    // The rays start 22.5 degrees apart and are about 8 degrees wide, leaving gaps. Their tips lie
    // at 1.2 widths, but the gradient has faded out by 0.7, so the ends do not show.
    for (int i = 0; i < 16; ++i) {
        const float a0 = static_cast<float>(i) * 6.2831853f / 16.0f, a1 = a0 + 0.14f;
        const float r = 1.2f * w;
        c.Fill(Shape2D::Polygon({sun, sun + r * eng::Vector2{std::cos(a0), std::sin(a0)},
                                 sun + r * eng::Vector2{std::cos(a1), std::sin(a1)}}),
               Paint::Radial(sun, 0.7f * w, eng::Color(accent.r, accent.g, accent.b, 0.22f),
                             eng::Color(accent.r, accent.g, accent.b, 0.0f)));
    }
    c.Fill(Shape2D::Circle(sun, 0.45f * h),
           Paint::Radial(sun, 0.45f * h, eng::Color(accent.r, accent.g, accent.b, 0.55f),
                         eng::Color(accent.r, accent.g, accent.b, 0.0f))
               .Smooth());
    // The storm's ring closing on the island, low on the poster.
    const eng::Vector2 eye{0.5f * w, 1.02f * h};
    // The centre lies just below the poster, so only an upper arc is seen: at 480 x 270 it is at y
    // = 275.4 with radius 220.8, and peaks near y = 55.
    c.Fill(Shape2D::Circle(eye, 0.46f * w).Band(0.012f * w), Paint::Solid(eng::Color(0.78f, 0.45f, 0.95f, 0.55f)));
    c.Fill(Shape2D::Circle(eye, 0.50f * w).Band(0.03f * w), Paint::Solid(eng::Color(0.78f, 0.45f, 0.95f, 0.12f)));
    // The island: a sea band and two green hills.
    c.Fill(Shape2D::RoundRect({0, 0.9f * h}, {w, h}, 0), Paint::Linear({0, 0.9f * h}, {0, h}, Hex(0x1b4f8a, 0.9f), Hex(0x0b1f3a)));
    // The hilltops reach 0.86 and 0.87 of the height, just above the sea's edge at 0.9.
    c.Fill(Shape2D::Circle({0.36f * w, 1.28f * h}, 0.42f * h), Paint::Solid(Hex(0x2f7d3c)));
    c.Fill(Shape2D::Circle({0.62f * w, 1.33f * h}, 0.46f * h), Paint::Solid(Hex(0x3c9a47)));
    // Drawn last so that it darkens the corners of everything beneath it.
    c.Fill(Shape2D::RoundRect({0, 0}, {w, h}, 0), Paint::Radial({0.5f * w, 0.5f * h}, 0.75f * w, eng::Color(0, 0, 0, 0), eng::Color(0, 0, 0, 0.45f)));
    tex->Touch();
    return tex;
}

HouseCreatives::HouseCreatives(eng::Engine& engine) {
    const ShopPictures& pictures = InstallShopPictures(engine);
    const GameAssets& assets = InstallGameAssets(engine);

    HouseCreative heroes;
    heroes.headline = "NEW FACES ON THE ISLAND";
    heroes.tagline = "Win coins in every match and unlock the whole crew";
    heroes.action = "OPEN THE SHOP";
    heroes.accent = Hex(0xb46cff);
    const auto looks = CharacterLooks();
    for (size_t i = FirstShown(looks); i < looks.size() && i < pictures.characters().size(); ++i)
        heroes.cards.push_back({pictures.characters()[i], false, looks[i].body.name, Price(looks[i].price)});

    HouseCreative pods;
    pods.headline = "DROP IN STYLE";
    pods.tagline = "Every pod lands the same. Not every pod looks it.";
    pods.action = "CHOOSE YOUR POD";
    pods.accent = Hex(0xff9a2e);
    const auto podLooks = PodLooks();
    for (size_t i = FirstShown(podLooks); i < podLooks.size() && i < pictures.pods().size(); ++i)
        pods.cards.push_back({pictures.pods()[i], false, podLooks[i].name, Price(podLooks[i].price)});

    HouseCreative modes;
    modes.headline = "SEVEN WAYS TO DROP";
    modes.tagline = "Solo, ranked, squads, armies and the horde: pick yours in the menu";
    modes.action = "PLAY NOW";
    modes.accent = Hex(0x2ed3c6);
    const struct {
        game::GameMode mode;
        const char* icon;
    } shown[] = {{game::GameMode::Duos, "weapon_smg"},
                {game::GameMode::Squads, "weapon_assault_rifle"},
                {game::GameMode::OneAgainstAll, "weapon_sniper"},
                {game::GameMode::Zombies, "skull"}};
    for (const auto& s : shown)
        modes.cards.push_back({assets.Icon(s.icon), true, std::string(WordsOf(s.mode).name),
                               std::string(WordsOf(s.mode).line)});

    for (HouseCreative* c : {&heroes, &pods, &modes}) creatives_.push_back(std::move(*c));
}

const eng::Texture& HouseCreative::Backdrop() const {
    // Const callers can trigger the painting because the pointer is mutable; later calls return
    // the same texture.
    if (!backdrop_) backdrop_ = PaintHouseBackdrop(accent, 480, 270);
    return *backdrop_;
}

const HouseCreative& HouseCreatives::ForShow(int serial) const {
    const int n = static_cast<int>(creatives_.size());
    // The second modulo keeps negative numbers in range: with three posters, -1 gives -1, then 2,
    // the last poster.
    return creatives_[static_cast<size_t>(((serial % n) + n) % n)];
}

HouseCreatives& InstallHouseCreatives(eng::Engine& engine) {
    if (HouseCreatives* existing = engine.FindService<HouseCreatives>()) return *existing;
    return engine.AddService<HouseCreatives>(engine);
}

}  // namespace content
