#pragma once
// The graphics quality levels, 0 (lowest) to 5, each row naming what it changes. The settings
// panel selects one; levels 3 and above are selected with their expensive changes applied.
#include <array>

namespace eng {

struct QualityLevel {
    const char* name;
    // Fraction of the screen's width and height the 3D picture is drawn at (the interface is
    // always drawn at full size). Expensive: applied only with the expensive changes.
    float resolutionScale;
    bool shadows;
    // Side of the square shadow map in texels. Expensive.
    int shadowMapSize;
    // How far from the camera shadows reach, in metres.
    float shadowDistance;
    // Fraction of each particle system's maxParticles that may live at once.
    float particleBudget;
    // Screen effects (the rain drops) are drawn.
    bool screenEffects;
};

inline constexpr std::array<QualityLevel, 6> kQualityLevels{{
    {"Fastest", 0.5f, false, 0, 0.0f, 0.25f, false},
    {"Fast", 0.75f, false, 0, 0.0f, 0.5f, false},
    {"Simple", 1.0f, false, 0, 0.0f, 0.75f, false},
    {"Good", 1.0f, true, 1024, 40.0f, 1.0f, false},
    {"Beautiful", 1.0f, true, 2048, 60.0f, 1.0f, true},
    {"Fantastic", 1.0f, true, 2048, 90.0f, 1.0f, true},
}};

inline constexpr int kQualityLevelCount = static_cast<int>(kQualityLevels.size());

}  // namespace eng
