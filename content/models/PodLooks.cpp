/*
 * Builds the table of drop pods once and hands out a read-only view of it. Each entry starts from
 * the PodLook defaults and sets only what differs, so a changed default reaches every pod that
 * does not override it.
 */
#include "content/models/PodLooks.h"

#include <cmath>
#include <vector>

namespace content {

using eng::Color;
using eng::Vector3;

namespace {

std::vector<PodLook> MakePods() {
    std::vector<PodLook> v;
    PodLook standard;
    standard.name = "Standard";
    v.push_back(standard);

    PodLook hornet;
    hornet.name = "Hornet";
    hornet.hull = Rgb(0.95f, 0.8f, 0.1f);
    hornet.doorColor = Rgb(0.1f, 0.1f, 0.1f);
    hornet.accent = Rgb(1.0f, 0.5f, 0.0f);
    hornet.doors = 3;
    hornet.fins = 3;
    v.push_back(hornet);

    PodLook bolt;
    bolt.name = "Bolt";
    bolt.hull = Rgb(0.2f, 0.3f, 0.8f);
    bolt.doorColor = Rgb(0.9f, 0.9f, 0.95f);
    bolt.accent = Rgb(0.3f, 1.0f, 1.0f);
    bolt.doors = 6;
    bolt.radius = 0.8f;
    bolt.height = 2.6f;
    v.push_back(bolt);

    PodLook meteor;
    meteor.name = "Meteor";
    meteor.hull = Rgb(0.35f, 0.25f, 0.2f);
    meteor.doorColor = Rgb(0.8f, 0.25f, 0.1f);
    meteor.accent = Rgb(1.0f, 0.45f, 0.1f);
    meteor.capShape = ShapeKind::Sphere;
    meteor.radius = 1.0f;
    meteor.height = 2.0f;
    meteor.fins = 4;
    v.push_back(meteor);

    PodLook lotus;
    lotus.name = "Lotus";
    lotus.hull = Rgb(0.95f, 0.75f, 0.85f);
    lotus.doorColor = Rgb(0.85f, 0.35f, 0.6f);
    lotus.accent = Rgb(0.6f, 1.0f, 0.6f);
    lotus.doors = 5;
    lotus.capShape = ShapeKind::Cylinder;
    v.push_back(lotus);

    // Starts at 1 so the first pod keeps its default price of 0; a pod inserted at the front would
    // become the free one.
    for (size_t i = 1; i < v.size(); ++i) v[i].price = kPodPrice;
    return v;
}

}  // namespace

// The static vector is filled on the first call and never changed afterwards, so spans from
// separate calls view the same elements.
std::span<const PodLook> PodLooks() {
    static const std::vector<PodLook> looks = MakePods();
    return looks;
}
}  // namespace content
