#include "content/models/PodLooks.h"

namespace content {

std::span<const PodLook> PodLooks() {
    static const PodLook kPods[] = {
        {.name = "Standard"},
        {.name = "Hornet", .price = kPodPrice, .doors = 3, .hull = Rgb(0.95f, 0.8f, 0.1f),
         .doorColor = Rgb(0.1f, 0.1f, 0.1f), .accent = Rgb(1.0f, 0.5f, 0.0f), .fins = 3},
        {.name = "Bolt", .price = kPodPrice, .doors = 6, .radius = 0.8f, .height = 2.6f, .hull = Rgb(0.2f, 0.3f, 0.8f),
         .doorColor = Rgb(0.9f, 0.9f, 0.95f), .accent = Rgb(0.3f, 1.0f, 1.0f)},
        {.name = "Meteor", .price = kPodPrice, .radius = 1.0f, .height = 2.0f, .hull = Rgb(0.35f, 0.25f, 0.2f),
         .doorColor = Rgb(0.8f, 0.25f, 0.1f), .accent = Rgb(1.0f, 0.45f, 0.1f), .capShape = ShapeKind::Sphere,
         .fins = 4},
        {.name = "Lotus", .price = kPodPrice, .doors = 5, .hull = Rgb(0.95f, 0.75f, 0.85f),
         .doorColor = Rgb(0.85f, 0.35f, 0.6f), .accent = Rgb(0.6f, 1.0f, 0.6f), .capShape = ShapeKind::Cylinder},
    };
    return kPods;
}

}  // namespace content
