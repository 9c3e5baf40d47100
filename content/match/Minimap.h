#pragma once
// The map in the corner of the HUD: the island seen from straight above, with the followed
// combatant's arrow, its team mates, the safe zone with the storm tinted outside it, the next
// circle and the line to it. The island is drawn once from the map camera; the marks are
// painted over a copy of it a few times a second into one small texture, so the map costs
// one textured quad a frame and never a second drawing of the world.
#include "platform/core/Behaviours.h"
#include "platform/render/Texture.h"

namespace eng {
class Camera;
class Image;
}  // namespace eng

namespace game {
class MatchFlow;
class StormCircle;
}  // namespace game

namespace content {

class Minimap : public eng::Behaviour {
public:
    static constexpr int kSize = 256;

    eng::Ref<game::MatchFlow> Match;
    eng::Ref<game::StormCircle> Storm;
    // The overhead camera the island is drawn from; the map shows while its object is on.
    eng::Ref<eng::Camera> MapCam;
    eng::Ref<eng::Image> Picture;
    // The panel switched with the map camera.
    eng::Ref<eng::GameObject> Panel;
    // Half the side of the square of the world the map covers, around the origin.
    float HalfSize = 240.0f;
    // Seconds of real time between two paintings of the marks.
    float RepaintEvery = 0.15f;

    // Where a world point falls on the map, in texture pixels (x right, y down).
    eng::Vector2 MapPoint(eng::Vector3 world) const;
    const eng::Texture& texture() const { return texture_; }
    // Paints the marks over the island now.
    void Repaint();

    void Awake() override;
    void LateUpdate() override;

private:
    void DrawIsland();

    eng::Texture texture_;
    std::vector<uint8_t> island_;
    bool islandDrawn_ = false;
    float nextPaint_ = 0.0f;
};

}  // namespace content
