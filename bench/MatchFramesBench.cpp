// A whole drawn match on autopilot at 1280 x 720 through SDL's offscreen driver, every frame
// timed (the game's frame with its swap, and the wait for the GPU): how steady the frames are
// from the lobby to the game over, and the memory the process came to.
//
//   LP_NUM_THREADS=2 build/release/bench/match_frames_bench [--quality N] [--seed S] [--frames MOST]
//
// Prints the median, the 99th percentile and the worst frame with their ratios to the median
// (over the whole match with its lobby, and from the start of the match on),
// the frames that took longest (and what the match was doing then), and the process's peak and
// last resident memory. STORMDROP_GLES=1 draws through OpenGL ES.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "content/Content.h"
#include "match/MatchFlow.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Renderer.h"
#include "save/SaveKeys.h"
#include "tests/support/OffscreenEngine.h"

using namespace eng;

namespace {

// "VmHWM" (the peak) or "VmRSS" (now) of this process, in MB.
double ResidentMb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key + ":", 0) == 0) return std::atof(line.c_str() + key.size() + 1) / 1024.0;
    return 0.0;
}

struct Timed {
    double ms;
    int frame;
    bool started;
};

}  // namespace

int main(int argc, char** argv) {
    int quality = 2, most = 20000;
    uint64_t seed = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--quality") quality = std::atoi(argv[i + 1]);
        else if (a == "--seed") seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (a == "--frames") most = std::max(1, std::atoi(argv[i + 1]));
    }
    testsupport::OffscreenEngine r(1280, 720, [](Engine& e) { content::InstallServicesBeforeRenderer(e, false); });
    if (!r.ok()) {
        std::fprintf(stderr, "no offscreen context: %s\n", r.error().c_str());
        return 1;
    }
    Engine& e = r.engine();
    content::GameSettings game;
    game.autopilot = true;
    game.sayGameOver = false;
    content::InstallServicesAfterRenderer(e, {}, game);
    Set(e.prefs(), game::kTutorial, 1);
    r.renderer().SetQualityLevel(quality, true);
    e.random().InitState(seed);
    if (!e.scenes().LoadNow(1)) {
        std::fprintf(stderr, "the match scene did not load\n");
        return 1;
    }
    game::MatchFlow& match = *e.activeScene().FindWithTag("GameController")->GetComponent<game::MatchFlow>();
    std::vector<Timed> frames;
    frames.reserve(static_cast<size_t>(most));
    for (int i = 0; i < most && !match.Over(); ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        e.Frame(1.0 / 30.0);
        r.renderer().Finish();
        frames.push_back({std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count(), i,
                          match.MatchStarted()});
    }
    // The first frames compile programs and upload the island: loading, not play.
    const size_t skip = std::min<size_t>(10, frames.size() / 2);
    auto figures = [&](const char* what, bool playingOnly) {
        std::vector<double> sorted;
        for (size_t i = skip; i < frames.size(); ++i)
            if (!playingOnly || frames[i].started) sorted.push_back(frames[i].ms);
        if (sorted.empty()) return;
        std::sort(sorted.begin(), sorted.end());
        const double median = sorted[sorted.size() / 2];
        const double p99 = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
        const double worst = sorted.back();
        std::printf("%-22s %6zu frames: median %.2f ms, 99th percentile %.2f ms (%.2fx), worst %.2f ms (%.2fx)\n", what,
                    sorted.size(), median, p99, p99 / median, worst, worst / median);
    };
    std::printf("%s, q%d, seed %llu: %zu frames%s\n", r.renderer().deviceName().c_str(), quality,
                static_cast<unsigned long long>(seed), frames.size(), match.Over() ? " to the game over" : " (cut off)");
    figures("the whole match", false);
    figures("from the start on", true);
    std::vector<Timed> slowest(frames.begin() + static_cast<long>(skip), frames.end());
    std::sort(slowest.begin(), slowest.end(), [](const Timed& a, const Timed& b) { return a.ms > b.ms; });
    for (size_t i = 0; i < std::min<size_t>(8, slowest.size()); ++i)
        std::printf("  frame %5d %7.2f ms%s\n", slowest[i].frame, slowest[i].ms,
                    slowest[i].started ? "" : " (lobby)");
    std::printf("resident memory: peak %.1f MB, at the end %.1f MB\n", ResidentMb("VmHWM"), ResidentMb("VmRSS"));
    return 0;
}
