/*
 * Turns keyboard input into a camera pose for one of two views. Update changes the fields of the
 * current view alone, so the other keeps its place until it is switched back to. Place then
 * derives the transform from those fields; SetView and Start call it too, so the pose is set
 * without any input.
 */
#include "content/island/IslandViewer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"

namespace content {

using eng::KeyCode;
using eng::Vector3;

void IslandViewer::SetView(View v) {
    view = v;
    Place();
}

void IslandViewer::Start() { Place(); }

void IslandViewer::Update() {
    eng::Input* input = engine().FindService<eng::Input>();
    if (!input) return;
    if (input->GetKeyDown(KeyCode::Tab) || input->GetKeyDown(KeyCode::V))
        view = view == View::Aerial ? View::Street : View::Aerial;
    const float dt = Time().unscaledDeltaTime();
    const float turn = (input->GetKey(KeyCode::E) ? 1.0f : 0.0f) - (input->GetKey(KeyCode::Q) ? 1.0f : 0.0f);
    const float ahead = input->GetAxisRaw("Vertical"), across = input->GetAxisRaw("Horizontal");
    if (view == View::Street) {
        streetYaw += turn * turnSpeed * dt;
        const float yaw = streetYaw * eng::kDeg2Rad;
        // Yaw 0 looks along +Z with +X to the right; yaw 90 looks along +X with -Z to the right.
        const Vector3 forward{std::sin(yaw), 0, std::cos(yaw)}, right{forward.z, 0, -forward.x};
        streetPosition += (forward * ahead + right * across) * walkSpeed * dt;
    } else {
        aerialYaw += turn * turnSpeed * dt;
        // The step scales with the distance: at 470, W held for 0.01 s moves in by 4.7.
        aerialDistance = std::clamp(aerialDistance * (1.0f - ahead * dt), 40.0f, 900.0f);
    }
    Place();
}

void IslandViewer::Place() {
    eng::Transform& t = transform();
    if (view == View::Street) {
        t.SetPositionAndRotation(streetPosition, eng::Euler(streetPitch, streetYaw, 0));
        return;
    }
    // Back from the focus along the bearing, up by the pitch.
    const eng::Quaternion look = eng::Euler(aerialPitch, aerialYaw, 0);
    t.SetPositionAndRotation(aerialFocus - look * eng::kForward * aerialDistance, look);
}

}  // namespace content
