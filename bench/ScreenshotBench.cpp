// What a screenshot costs the frame that takes it: the menu scene (its beach, the turning
// character and the whole interface) drawn for real at 1280 x 720 through SDL's offscreen
// driver, each frame timed whole (the game's frame and the wait for the GPU with glFinish),
// the median of rounds that interleave plain frames with frames that ask for pictures:
//
//   build/release/bench/screenshot_bench [--frames N]
//
// It prints the plain frame, a frame with one picture at the screen's size, one with a picture
// at twice the size, and one with three pictures asked for in the same frame, each with the
// read-backs the renderer made for it. The files go to a temporary folder that is removed.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/Content.h"
#include "platform/audio/Audio.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiSystem.h"
#include "save/SaveKeys.h"
#include "tests/support/OffscreenEngine.h"

using namespace eng;

namespace {

constexpr double kStep = 1.0 / 30.0;

double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

struct Kind {
    const char* name;
    int pictures;
    int superSize;
    std::vector<double> ms;
    int readBacks = 0;
};

}  // namespace

int main(int argc, char** argv) {
    int frames = 20;
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::string(argv[i]) == "--frames") frames = std::max(1, std::atoi(argv[i + 1]));

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("stormdrop-shot-bench-" + std::to_string(getpid()));
    testsupport::OffscreenEngine r(
        1280, 720,
        [](Engine& e) {
            InstallInput(e);
            InstallUi(e);
            InstallAudio(e, true);
        },
        folder);
    if (!r.ok()) {
        std::fprintf(stderr, "no offscreen OpenGL 3.3: %s\n", r.error().c_str());
        return 1;
    }
    Engine& e = r.engine();
    Set(e.prefs(), game::kPlayerName, "Marlowe");
    Set(e.prefs(), game::kTutorial, 1);
    content::Install(e);
    if (!e.scenes().LoadNow(0)) return 1;
    r.Step(30);
    Renderer& renderer = r.renderer();
    std::printf("device: %s, 1280x720, the menu scene\n", renderer.deviceName().c_str());

    std::vector<Kind> kinds{{"plain frame", 0, 0, {}}, {"1 picture, screen size", 1, 1, {}},
                            {"1 picture, twice the size", 1, 2, {}}, {"3 pictures, screen size", 3, 1, {}}};
    int number = 0;
    for (int round = 0; round < frames; ++round)
        for (Kind& k : kinds) {
            // A plain frame first, so that no write of the frame before is still going on.
            r.Step();
            renderer.Finish();
            for (int p = 0; p < k.pictures; ++p)
                renderer.CaptureScreenshot("Screenshot" + std::to_string(number++) + "Stunt.png", k.superSize);
            const auto t0 = std::chrono::steady_clock::now();
            e.Frame(kStep);
            renderer.Finish();
            k.ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            k.readBacks = renderer.stats().captureReadBacks;
            renderer.lastCapturePath();  // the files written, before the next round
        }
    const double plain = Median(kinds[0].ms);
    for (const Kind& k : kinds)
        std::printf("%-28s %8.2f ms median  (+%6.2f ms)  read-backs %d\n", k.name, Median(k.ms), Median(k.ms) - plain,
                    k.readBacks);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return 0;
}
