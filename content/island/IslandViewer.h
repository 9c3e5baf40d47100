#pragma once
// A camera for looking at the island: from the air (orbiting the middle) or at eye level
// (walking through the town without colliding). Tab or V switches between the two; at eye
// level W/S/A/D or the arrows walk and Q/E turn, from the air Q/E orbit and W/S zoom. Without
// an Input service it holds the view it was given. Put it on the object with the Camera.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace content {

class IslandViewer : public eng::Behaviour {
public:
    enum class View { Aerial, Street };

    View view = View::Aerial;
    // From the air: the point looked at, how far away, how steeply, and from which bearing.
    eng::Vector3 aerialFocus{0.0f, 0.0f, -12.0f};
    float aerialDistance = 470.0f;
    float aerialPitch = 56.0f;
    float aerialYaw = 20.0f;
    // At eye level: where the eyes are (y is the eye height) and the heading.
    eng::Vector3 streetPosition{0.0f, 1.7f, -14.0f};
    float streetYaw = 0.0f;
    float streetPitch = 1.0f;
    float walkSpeed = 9.0f;  // metres per second
    float turnSpeed = 75.0f;  // degrees per second

    void SetView(View v);
    void Start() override;
    void Update() override;

private:
    void Place();
};

}  // namespace content
