#pragma once
// The drop pods, in shop order. Pod 0 is free; the others cost what the shop charges for a pod.
#include <span>

#include "content/models/PartShape.h"

namespace content {

struct PodLook {
    const char* name = "";
    int price = 0;
    int doors = 4;
    float radius = 0.9f;
    float height = 2.2f;
    eng::Color hull{0.8f, 0.8f, 0.85f, 1.0f};
    eng::Color doorColor{0.9f, 0.4f, 0.1f, 1.0f};
    // Fins, stripes and the glow at the base.
    eng::Color accent{0.2f, 0.8f, 1.0f, 1.0f};
    ShapeKind capShape = ShapeKind::Cone;
    int fins = 0;
};

inline constexpr int kPodPrice = 2000;

std::span<const PodLook> PodLooks();

}  // namespace content
