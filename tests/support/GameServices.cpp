/*
 * Puts the platform services on an engine one after another and finishes with the game's own
 * content, which then finds them all in place. The navigation cache folder is passed straight
 * through to the navigation service.
 */
#include "tests/support/GameServices.h"

#include "content/Content.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/app/Application.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiSystem.h"

namespace testsupport {

void InstallGameServices(eng::Engine& engine, const std::filesystem::path& navigationCache) {
    eng::InstallApplication(engine, false);
    eng::InstallInput(engine);
    eng::InstallUi(engine);
    eng::InstallAudio(engine, true);
    eng::RendererOptions ro;
    // No window is opened here, so the renderer has to do without the GPU.
    ro.gpu = false;
    // As the game runs headless: nothing is drawn, so nothing is culled or batched either.
    ro.headlessQueues = false;
    eng::InstallRenderer(engine, ro);
    eng::InstallPhysics(engine);
    eng::InstallAnimation(engine);
    eng::InstallNavigation(engine, navigationCache);
    content::Install(engine);
}

}  // namespace testsupport
