#include "content/models/ZombieLooks.h"

namespace content {

std::span<const HumanoidLook> ZombieLooks() {
    using enum ShapeKind;
    static const HumanoidLook kZombies[] = {
        {.name = "Shambler", .skin = Rgb(0.5f, 0.68f, 0.4f), .shirt = Rgb(0.45f, 0.35f, 0.3f),
         .trousers = Rgb(0.3f, 0.3f, 0.4f), .hair = Rgb(0.2f, 0.2f, 0.15f)},
        {.name = "Rotter", .height = 1.08f, .build = 0.85f, .skin = Rgb(0.6f, 0.65f, 0.55f),
         .shirt = Rgb(0.6f, 0.15f, 0.15f), .trousers = Rgb(0.25f, 0.2f, 0.15f), .hair = Rgb(0.35f, 0.35f, 0.3f),
         .headgear = {MakePart(Box, {0.28f, 0.06f, 0.28f}, {0, 0.2f, 0}, Rgb(0.9f, 0.88f, 0.8f), {0, 0, 12})}},
        {.name = "Brute", .height = 1.12f, .build = 1.3f, .skin = Rgb(0.42f, 0.55f, 0.45f),
         .shirt = Rgb(0.3f, 0.4f, 0.3f), .trousers = Rgb(0.2f, 0.25f, 0.35f),
         .headgear = {MakePart(Sphere, {0.3f, 0.2f, 0.3f}, {0, 0.2f, -0.02f}, Rgb(0.5f, 0.45f, 0.2f))}},
    };
    return kZombies;
}

}  // namespace content
