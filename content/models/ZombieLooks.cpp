/*
 * Builds the zombie looks once and serves them as a read-only view. Each look overrides some
 * HumanoidLook defaults, and the height and build set here scale the whole body when the rig is
 * made.
 */
#include "content/models/ZombieLooks.h"

#include <cmath>
#include <vector>

namespace content {

using eng::Color;
using eng::Vector3;

namespace {

std::vector<HumanoidLook> MakeZombies() {
    std::vector<HumanoidLook> v;
    HumanoidLook shambler;
    shambler.name = "Shambler";
    shambler.skin = Rgb(0.5f, 0.68f, 0.4f);
    shambler.shirt = Rgb(0.45f, 0.35f, 0.3f);
    shambler.trousers = Rgb(0.3f, 0.3f, 0.4f);
    shambler.hair = Rgb(0.2f, 0.2f, 0.15f);
    v.push_back(shambler);

    HumanoidLook rotter;
    rotter.name = "Rotter";
    rotter.height = 1.08f;
    rotter.build = 0.85f;
    rotter.skin = Rgb(0.6f, 0.65f, 0.55f);
    rotter.shirt = Rgb(0.6f, 0.15f, 0.15f);
    rotter.trousers = Rgb(0.25f, 0.2f, 0.15f);
    rotter.hair = Rgb(0.35f, 0.35f, 0.3f);
    // At 0.28 the slab is wider than the 0.26 head, so its edges show all round; the last argument
    // tilts it by 12 degrees.
    rotter.headgear = {MakePart(ShapeKind::Box, {0.28f, 0.06f, 0.28f}, {0, 0.2f, 0}, Rgb(0.9f, 0.88f, 0.8f), {0, 0, 12})};
    v.push_back(rotter);

    HumanoidLook brute;
    brute.name = "Brute";
    brute.height = 1.12f;
    brute.build = 1.3f;
    brute.skin = Rgb(0.42f, 0.55f, 0.45f);
    brute.shirt = Rgb(0.3f, 0.4f, 0.3f);
    brute.trousers = Rgb(0.2f, 0.25f, 0.35f);
    // Written for height 1: the rig multiplies by this body's 1.12, so the offset of 0.2 becomes
    // 0.224.
    brute.headgear = {MakePart(ShapeKind::Sphere, {0.3f, 0.2f, 0.3f}, {0, 0.2f, -0.02f}, Rgb(0.5f, 0.45f, 0.2f))};
    v.push_back(brute);
    return v;
}

}  // namespace

std::span<const HumanoidLook> ZombieLooks() {
    static const std::vector<HumanoidLook> looks = MakeZombies();
    return looks;
}
}  // namespace content
