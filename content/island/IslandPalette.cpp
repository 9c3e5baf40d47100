#include "content/island/IslandPalette.h"

namespace content {

const std::vector<eng::Color>& IslandPalette() {
    // Bright and saturated, a little warm: the stylised look reads from the air and in fog.
    static const std::vector<eng::Color> palette = {
        {0.36f, 0.72f, 0.30f, 1},  // grass
        {0.93f, 0.84f, 0.60f, 1},  // sand
        {0.16f, 0.55f, 0.80f, 1},  // water
        {0.96f, 0.91f, 0.78f, 1},  // plaster cream
        {0.97f, 0.72f, 0.58f, 1},  // plaster peach
        {0.66f, 0.88f, 0.74f, 1},  // plaster mint
        {0.66f, 0.80f, 0.95f, 1},  // plaster sky
        {0.83f, 0.30f, 0.24f, 1},  // roof red
        {0.36f, 0.40f, 0.50f, 1},  // roof slate
        {0.18f, 0.60f, 0.60f, 1},  // roof teal
        {0.72f, 0.52f, 0.34f, 1},  // floor wood
        {0.70f, 0.70f, 0.68f, 1},  // concrete
        {0.40f, 0.52f, 0.66f, 1},  // metal crate
        {0.55f, 0.54f, 0.52f, 1},  // rock
        {0.50f, 0.34f, 0.22f, 1},  // trunk
        {0.20f, 0.56f, 0.24f, 1},  // leaves
        {0.42f, 0.72f, 0.26f, 1},  // leaves light
        {0.48f, 0.80f, 0.32f, 1},  // grass tuft
    };
    return palette;
}

}  // namespace content
