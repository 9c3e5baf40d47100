/*
 * Holds the table of playable characters: body colours and proportions, headgear built from simple
 * shapes, price and cape. The table is filled in one pass on the first request and afterwards
 * handed out as a read-only view of the same storage. A character sets just the fields in which it
 * differs, and the rest keep the defaults of CharacterLook.
 */
#include "content/models/CharacterLooks.h"

#include <cmath>
#include <vector>

namespace content {

using eng::Color;
using eng::Vector3;

namespace {

// The head sphere sits 0.12 above the head bone with a diameter of 0.26.
std::vector<CharacterLook> MakeCharacters() {
    // The order here is the character's index, which other tables rely on: kRateCharacter is 3,
    // the Pilot. Putting a new look in the middle would shift the ones after it.
    std::vector<CharacterLook> v;
    // Takes its argument by value, so each call below stores a copy; a field changed after add()
    // would not reach the table.
    auto add = [&v](CharacterLook c) { v.push_back(std::move(c)); };

    CharacterLook scout;
    scout.body.name = "Scout";
    scout.body.shirt = Rgb(0.95f, 0.55f, 0.15f);
    scout.body.trousers = Rgb(0.25f, 0.3f, 0.45f);
    // Headgear is placed from the head bone, with +z toward the face. The head's centre is at 0.12
    // and its radius 0.13, so its top is at 0.25 and its front at z 0.13.
    scout.body.headgear = {MakePart(ShapeKind::Cylinder, {0.27f, 0.08f, 0.27f}, {0, 0.22f, 0}, Rgb(0.2f, 0.4f, 0.85f)),
                           MakePart(ShapeKind::Box, {0.2f, 0.02f, 0.14f}, {0, 0.19f, 0.15f}, Rgb(0.2f, 0.4f, 0.85f))};
    scout.price = 0;
    add(scout);

    CharacterLook ranger;
    ranger.body.name = "Ranger";
    ranger.body.skin = Rgb(0.72f, 0.52f, 0.38f);
    ranger.body.shirt = Rgb(0.3f, 0.5f, 0.25f);
    ranger.body.trousers = Rgb(0.4f, 0.32f, 0.2f);
    ranger.body.headgear = {MakePart(ShapeKind::Cylinder, {0.46f, 0.02f, 0.46f}, {0, 0.2f, 0}, Rgb(0.45f, 0.3f, 0.15f)),
                            MakePart(ShapeKind::Cylinder, {0.24f, 0.13f, 0.24f}, {0, 0.27f, 0}, Rgb(0.45f, 0.3f, 0.15f))};
    ranger.price = 500;
    ranger.cape = true;
    ranger.capeColor = Rgb(0.2f, 0.45f, 0.2f);
    ranger.Rot = {0, 150, 0};
    add(ranger);

    CharacterLook medic;
    medic.body.name = "Medic";
    medic.body.build = 0.92f;
    medic.body.shirt = Rgb(0.95f, 0.95f, 0.95f);
    medic.body.trousers = Rgb(0.3f, 0.7f, 0.7f);
    medic.body.hair = Rgb(0.85f, 0.7f, 0.3f);
    // Two bars with one centre form the red cross. At z 0.14, the cap's own radius, half of their
    // 0.02 depth stands out.
    medic.body.headgear = {MakePart(ShapeKind::Cylinder, {0.28f, 0.05f, 0.28f}, {0, 0.19f, 0}, Rgb(1, 1, 1)),
                           MakePart(ShapeKind::Box, {0.08f, 0.03f, 0.02f}, {0, 0.19f, 0.14f}, Rgb(0.9f, 0.1f, 0.1f)),
                           MakePart(ShapeKind::Box, {0.03f, 0.08f, 0.02f}, {0, 0.19f, 0.14f}, Rgb(0.9f, 0.1f, 0.1f))};
    medic.price = 1000;
    add(medic);

    CharacterLook pilot;
    pilot.body.name = "Pilot";
    pilot.body.shirt = Rgb(0.45f, 0.45f, 0.3f);
    pilot.body.trousers = Rgb(0.35f, 0.35f, 0.25f);
    // The helmet's radius of 0.15 encloses the head's 0.13. The goggles reach z 0.155, past the
    // helmet's front at 0.14, or they would be buried in it.
    pilot.body.headgear = {MakePart(ShapeKind::Sphere, {0.3f, 0.3f, 0.3f}, {0, 0.13f, -0.01f}, Rgb(0.5f, 0.35f, 0.2f)),
                           MakePart(ShapeKind::Box, {0.24f, 0.06f, 0.05f}, {0, 0.16f, 0.13f}, Rgb(0.3f, 0.8f, 0.95f))};
    pilot.price = 1500;
    pilot.cape = true;
    pilot.capeColor = Rgb(0.95f, 0.95f, 0.9f);  // a long scarf-like cape
    add(pilot);

    CharacterLook knight;
    knight.body.name = "Knight";
    knight.body.build = 1.15f;
    knight.body.shirt = Rgb(0.6f, 0.62f, 0.68f);
    knight.body.trousers = Rgb(0.45f, 0.47f, 0.52f);
    knight.body.shoes = Rgb(0.35f, 0.35f, 0.4f);
    // The crest's lower edge at 0.24 is below the helmet's top at 0.285, so the two join without a
    // gap.
    knight.body.headgear = {MakePart(ShapeKind::Sphere, {0.31f, 0.31f, 0.31f}, {0, 0.13f, 0}, Rgb(0.7f, 0.72f, 0.78f)),
                            MakePart(ShapeKind::Box, {0.22f, 0.03f, 0.04f}, {0, 0.14f, 0.15f}, Rgb(0.1f, 0.1f, 0.12f)),
                            MakePart(ShapeKind::Box, {0.03f, 0.12f, 0.26f}, {0, 0.3f, 0}, Rgb(0.85f, 0.1f, 0.1f))};
    knight.price = 2000;
    knight.cape = true;
    knight.capeColor = Rgb(0.75f, 0.08f, 0.1f);
    knight.Rot = {0, 160, 0};
    add(knight);

    CharacterLook chef;
    chef.body.name = "Chef";
    chef.body.height = 0.95f;
    chef.body.build = 1.2f;
    chef.body.shirt = Rgb(0.98f, 0.98f, 0.96f);
    chef.body.trousers = Rgb(0.15f, 0.15f, 0.15f);
    chef.body.headgear = {MakePart(ShapeKind::Cylinder, {0.24f, 0.26f, 0.24f}, {0, 0.34f, 0}, Rgb(1, 1, 1)),
                          MakePart(ShapeKind::Sphere, {0.3f, 0.14f, 0.3f}, {0, 0.46f, 0}, Rgb(1, 1, 1))};
    chef.price = 3000;
    add(chef);

    CharacterLook shade;
    shade.body.name = "Shade";
    shade.body.height = 1.05f;
    shade.body.build = 0.9f;
    shade.body.skin = Rgb(0.55f, 0.42f, 0.35f);
    shade.body.shirt = Rgb(0.15f, 0.12f, 0.22f);
    shade.body.trousers = Rgb(0.1f, 0.1f, 0.14f);
    shade.body.shoes = Rgb(0.05f, 0.05f, 0.05f);
    // Set back by 0.03, the hood ends at z 0.13, level with the face, and the glowing strip starts
    // in front of it at 0.14.
    shade.body.headgear = {MakePart(ShapeKind::Sphere, {0.32f, 0.33f, 0.32f}, {0, 0.14f, -0.03f}, Rgb(0.18f, 0.12f, 0.3f)),
                           MakePart(ShapeKind::Box, {0.26f, 0.04f, 0.02f}, {0, 0.13f, 0.15f}, Rgb(0.1f, 0.9f, 0.6f))};
    shade.price = 4000;
    shade.cape = true;
    shade.capeColor = Rgb(0.3f, 0.1f, 0.45f);
    add(shade);

    CharacterLook monarch;
    monarch.body.name = "Monarch";
    monarch.body.height = 1.1f;
    monarch.body.shirt = Rgb(0.25f, 0.2f, 0.7f);
    monarch.body.trousers = Rgb(0.9f, 0.9f, 0.95f);
    monarch.body.hair = Rgb(0.9f, 0.88f, 0.85f);
    monarch.body.headgear = {MakePart(ShapeKind::Cylinder, {0.24f, 0.08f, 0.24f}, {0, 0.25f, 0}, Rgb(1.0f, 0.8f, 0.2f))};
    for (int i = 0; i < 5; ++i) {
        // Dividing by the count spaces the points 72 degrees apart and keeps the last, at 288, off
        // the first. Point 0 is at the front, and point 1 lands near x 0.095, z 0.031.
        float a = 6.2831853f * static_cast<float>(i) / 5.0f;
        monarch.body.headgear.push_back(MakePart(ShapeKind::Cone, {0.05f, 0.09f, 0.05f},
                                             {0.1f * std::sin(a), 0.33f, 0.1f * std::cos(a)}, Rgb(1.0f, 0.8f, 0.2f)));
    }
    monarch.price = 5000;
    monarch.cape = true;
    monarch.capeColor = Rgb(0.7f, 0.1f, 0.25f);
    monarch.Rot = {0, 200, 0};
    add(monarch);
    return v;
}

}  // namespace

std::span<const CharacterLook> CharacterLooks() {
    // A function-local static is built once, even when threads make the first call together. Being
    // const, the vector never reallocates, so the span stays valid until the program's statics are
    // destroyed.
    static const std::vector<CharacterLook> looks = MakeCharacters();
    return looks;
}
}  // namespace content
