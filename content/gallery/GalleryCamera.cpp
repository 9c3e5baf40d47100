/*
 * Places the gallery's camera for the chosen view, or hands it to the IslandViewer for the two
 * island views. SetView is the one way to change views after the start: it switches the viewer on
 * or off and places the camera at once. LateUpdate then repeats the placing each frame.
 */
#include "content/gallery/GalleryCamera.h"

#include <cmath>

#include "content/gallery/GalleryActor.h"
#include "content/island/IslandViewer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"

namespace content {

using eng::KeyCode;
using eng::Vector3;

void GalleryCamera::SetView(View v) {
    view = v;
    if (IslandViewer* island = GetComponent<IslandViewer>()) {
        // The viewer runs only in the views that Place leaves alone, so the two never compete for
        // the transform.
        const bool islandView = v == View::Above || v == View::Eye;
        island->SetEnabled(islandView);
        if (islandView) island->SetView(v == View::Above ? IslandViewer::View::Aerial : IslandViewer::View::Street);
    }
    Place();
}

void GalleryCamera::Start() { SetView(view); }

void GalleryCamera::Update() {
    eng::Input* input = engine().FindService<eng::Input>();
    if (!input) return;
    static constexpr KeyCode kPick[kViewCount] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4,
                                                  KeyCode::Alpha5};
    for (int i = 0; i < kViewCount; ++i)
        if (input->GetKeyDown(kPick[i])) SetView(static_cast<View>(i));
    // The remainder wraps the last view to the first: (4 + 1) % 5 is 0.
    if (input->GetKeyDown(KeyCode::C)) SetView(static_cast<View>((static_cast<int>(view) + 1) % kViewCount));
}

// After the animators and the actors have moved, so the launch view keeps up with its body.
void GalleryCamera::LateUpdate() { Place(); }

void GalleryCamera::Place() {
    eng::Transform& t = transform();
    auto look = [&t](Vector3 eye, Vector3 at) { t.SetPositionAndRotation(eye, eng::LookRotation(at - eye)); };
    switch (view) {
        case View::Lineup:
            look({0.0f, 1.8f, lineZ - 8.5f}, {0.0f, 1.0f, lineZ});
            break;
        case View::Launch: {
            // The last one launched (or the first, before any): from its pad, along its flight.
            const int n = static_cast<int>(characters.size());
            if (n == 0) break;
            // The same clock and cycle length as the actors use, so the camera changes target in
            // the frame a launch begins. This holds only while each actor's characters equals n.
            const float cycle = std::fmod(Time().timeSinceLevelLoad(), GalleryActor::Cycle(n));
            int turn = 0;
            for (int i = 0; i < n; ++i)
                if (cycle >= GalleryActor::LaunchStart(i)) turn = i;
            // The list index is taken as the turn. With four characters at 10.9 s, the starts 9.0,
            // 9.9 and 10.8 have passed and 11.7 hasn't, so index 2 is picked.
            const GalleryActor* actor = characters[static_cast<size_t>(turn)].Get();
            if (!actor) break;
            // Built from the place in line and not from the body's current position, so the
            // picture stays still while the body crosses it. The 2.3 along X aims ahead of the
            // pad, into the flight.
            const Vector3 pad = actor->place + Vector3{2.3f, 1.4f, -GalleryActor::kPadAhead};
            look(pad + Vector3{-1.5f, 0.4f, -7.5f}, pad);
            break;
        }
        case View::Crowd:
            look({-3.0f, 6.5f, lineZ + 0.5f}, {0.0f, 0.8f, crowdZ + 0.5f});
            break;
        case View::Above:
        case View::Eye:
            break;  // the IslandViewer places it
    }
}

}  // namespace content
