#include "content/models/CharacterLooks.h"

#include <cmath>
#include <vector>

namespace content {

namespace {

// A gold band with five points standing round it.
std::vector<PartShape> Crown() {
    using enum ShapeKind;
    const eng::Color gold = Rgb(1.0f, 0.8f, 0.2f);
    std::vector<PartShape> parts = {MakePart(Cylinder, {0.24f, 0.08f, 0.24f}, {0, 0.25f, 0}, gold)};
    for (int i = 0; i < 5; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / 5.0f;
        parts.push_back(MakePart(Cone, {0.05f, 0.09f, 0.05f}, {0.1f * std::sin(a), 0.33f, 0.1f * std::cos(a)}, gold));
    }
    return parts;
}

}  // namespace

// The head sphere sits 0.12 above the head bone with a diameter of 0.26.
std::span<const CharacterLook> CharacterLooks() {
    using enum ShapeKind;
    static const CharacterLook kCharacters[] = {
        {.body = {.name = "Scout", .shirt = Rgb(0.95f, 0.55f, 0.15f), .trousers = Rgb(0.25f, 0.3f, 0.45f),
                  .headgear = {MakePart(Cylinder, {0.27f, 0.08f, 0.27f}, {0, 0.22f, 0}, Rgb(0.2f, 0.4f, 0.85f)),
                               MakePart(Box, {0.2f, 0.02f, 0.14f}, {0, 0.19f, 0.15f}, Rgb(0.2f, 0.4f, 0.85f))}},
         .price = 0},
        {.body = {.name = "Ranger", .skin = Rgb(0.72f, 0.52f, 0.38f), .shirt = Rgb(0.3f, 0.5f, 0.25f),
                  .trousers = Rgb(0.4f, 0.32f, 0.2f),
                  .headgear = {MakePart(Cylinder, {0.46f, 0.02f, 0.46f}, {0, 0.2f, 0}, Rgb(0.45f, 0.3f, 0.15f)),
                               MakePart(Cylinder, {0.24f, 0.13f, 0.24f}, {0, 0.27f, 0}, Rgb(0.45f, 0.3f, 0.15f))}},
         .price = 500, .Rot = {0, 150, 0}, .cape = true, .capeColor = Rgb(0.2f, 0.45f, 0.2f)},
        {.body = {.name = "Medic", .build = 0.92f, .shirt = Rgb(0.95f, 0.95f, 0.95f), .trousers = Rgb(0.3f, 0.7f, 0.7f),
                  .hair = Rgb(0.85f, 0.7f, 0.3f),
                  .headgear = {MakePart(Cylinder, {0.28f, 0.05f, 0.28f}, {0, 0.19f, 0}, Rgb(1, 1, 1)),
                               MakePart(Box, {0.08f, 0.03f, 0.02f}, {0, 0.19f, 0.14f}, Rgb(0.9f, 0.1f, 0.1f)),
                               MakePart(Box, {0.03f, 0.08f, 0.02f}, {0, 0.19f, 0.14f}, Rgb(0.9f, 0.1f, 0.1f))}},
         .price = 1000},
        // A long scarf-like cape.
        {.body = {.name = "Pilot", .shirt = Rgb(0.45f, 0.45f, 0.3f), .trousers = Rgb(0.35f, 0.35f, 0.25f),
                  .headgear = {MakePart(Sphere, {0.3f, 0.3f, 0.3f}, {0, 0.13f, -0.01f}, Rgb(0.5f, 0.35f, 0.2f)),
                               MakePart(Box, {0.24f, 0.06f, 0.05f}, {0, 0.16f, 0.13f}, Rgb(0.3f, 0.8f, 0.95f))}},
         .price = 1500, .cape = true, .capeColor = Rgb(0.95f, 0.95f, 0.9f)},
        {.body = {.name = "Knight", .build = 1.15f, .shirt = Rgb(0.6f, 0.62f, 0.68f),
                  .trousers = Rgb(0.45f, 0.47f, 0.52f), .shoes = Rgb(0.35f, 0.35f, 0.4f),
                  .headgear = {MakePart(Sphere, {0.31f, 0.31f, 0.31f}, {0, 0.13f, 0}, Rgb(0.7f, 0.72f, 0.78f)),
                               MakePart(Box, {0.22f, 0.03f, 0.04f}, {0, 0.14f, 0.15f}, Rgb(0.1f, 0.1f, 0.12f)),
                               MakePart(Box, {0.03f, 0.12f, 0.26f}, {0, 0.3f, 0}, Rgb(0.85f, 0.1f, 0.1f))}},
         .price = 2000, .Rot = {0, 160, 0}, .cape = true, .capeColor = Rgb(0.75f, 0.08f, 0.1f)},
        {.body = {.name = "Chef", .height = 0.95f, .build = 1.2f, .shirt = Rgb(0.98f, 0.98f, 0.96f),
                  .trousers = Rgb(0.15f, 0.15f, 0.15f),
                  .headgear = {MakePart(Cylinder, {0.24f, 0.26f, 0.24f}, {0, 0.34f, 0}, Rgb(1, 1, 1)),
                               MakePart(Sphere, {0.3f, 0.14f, 0.3f}, {0, 0.46f, 0}, Rgb(1, 1, 1))}},
         .price = 3000},
        {.body = {.name = "Shade", .height = 1.05f, .build = 0.9f, .skin = Rgb(0.55f, 0.42f, 0.35f),
                  .shirt = Rgb(0.15f, 0.12f, 0.22f), .trousers = Rgb(0.1f, 0.1f, 0.14f),
                  .shoes = Rgb(0.05f, 0.05f, 0.05f),
                  .headgear = {MakePart(Sphere, {0.32f, 0.33f, 0.32f}, {0, 0.14f, -0.03f}, Rgb(0.18f, 0.12f, 0.3f)),
                               MakePart(Box, {0.26f, 0.04f, 0.02f}, {0, 0.13f, 0.15f}, Rgb(0.1f, 0.9f, 0.6f))}},
         .price = 4000, .cape = true, .capeColor = Rgb(0.3f, 0.1f, 0.45f)},
        {.body = {.name = "Monarch", .height = 1.1f, .shirt = Rgb(0.25f, 0.2f, 0.7f),
                  .trousers = Rgb(0.9f, 0.9f, 0.95f), .hair = Rgb(0.9f, 0.88f, 0.85f), .headgear = Crown()},
         .price = 5000, .Rot = {0, 200, 0}, .cape = true, .capeColor = Rgb(0.7f, 0.1f, 0.25f)},
    };
    return kCharacters;
}

}  // namespace content
