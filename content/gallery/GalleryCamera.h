#pragma once
// The gallery's camera. Views: the characters in line (front), the launch (following whoever
// was launched last, from the front and a little to the left so the arc reads across the
// picture), the zombies and pods, the island from the air, and the island at a player's eye
// height in the town looking at the stage. C cycles through them, 1..5 pick one; from the air
// and at eye level the IslandViewer on the same object takes over (its keys move the view).
// Without an Input service it holds the view it was given. Put it on the object with the
// Camera and an IslandViewer.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace content {

class GalleryActor;

class GalleryCamera : public eng::Behaviour {
public:
    enum class View { Lineup, Launch, Crowd, Above, Eye };
    static constexpr int kViewCount = 5;

    View view = View::Lineup;
    // Where the stage's rows stand (the characters' line is at z = lineZ).
    float lineZ = 0.0f;
    float crowdZ = 5.0f;
    // The characters, in order of their launch turns.
    std::vector<eng::Ref<GalleryActor>> characters;

    void SetView(View v);
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Place();
};

}  // namespace content
