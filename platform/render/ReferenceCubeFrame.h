#pragma once
// The frame the game's frames are measured against: 2,000 cubes (50 x 40, two metres apart)
// under one sun, lit per vertex and drawn in one instanced call with a program of their own,
// straight into the window's framebuffer: no sky, no offscreen picture, no copy, no interface.
// What any renderer on the machine pays at least for a full-screen 3D frame, so a game frame
// that costs the same is as cheap as a frame can be. Make it while a context is current, and
// destroy it on the same thread.
#include <memory>

namespace eng {

class ReferenceCubeFrame {
public:
    ReferenceCubeFrame();
    ~ReferenceCubeFrame();
    ReferenceCubeFrame(const ReferenceCubeFrame&) = delete;
    ReferenceCubeFrame& operator=(const ReferenceCubeFrame&) = delete;

    // Draws the frame into the window's framebuffer of width x height pixels (not shown: the
    // caller swaps).
    void Draw(int width, int height);
    // Waits until the GPU has drawn it.
    static void Finish();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
