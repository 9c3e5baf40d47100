// The match drawn for real at 1280 x 720 through SDL's offscreen driver (on this machine Mesa's
// llvmpipe: run it with LP_NUM_THREADS=2 to stand in for a weak phone), against the reference
// frame (platform/render/ReferenceCubeFrame.h: 2,000 instanced lit cubes in one call, straight
// into the window with a program of their own, no sky, no offscreen picture, no copy) drawn in
// the same process; cube_frame_bench draws the same frame in a program of its own, to show
// that sharing the process does not change it. Each frame is timed whole (the game's frame or
// the cubes, the swap, and the wait for the GPU with glFinish); the figure is the median.
//
//   LP_NUM_THREADS=2 build/release/bench/match_draw_bench [--frames N] [--quality 0,2,3] [--shots DIR]
//
// For each quality level it prints the lobby (the island seen from above before the drop), the
// frame on the ground (seed 3, a combatant landed and standing), a frame mid-fight (six
// combatants in view firing rifles and a rocket launcher at each other: tracers, impacts,
// damage numbers, blasts) and the menu, as the game draws them (the map's camera takes one
// picture for the HUD and never draws a frame), with draw calls, triangles and the ratio to
// the cube frame measured beside it (wall clock, and the processor time of the whole process).
// --shots writes a picture of each frame into DIR. STORMDROP_GLES=1 draws through OpenGL ES.
#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "combatants/Player.h"
#include "content/Content.h"
#include "match/MatchParts.h"
#include "platform/app/Window.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/ReferenceCubeFrame.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiSystem.h"
#include "save/SaveKeys.h"
#include "tests/support/OffscreenEngine.h"
#include "weapons/Weapon.h"

using namespace eng;

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr double kStep = 1.0 / 30.0;

struct Figures {
    double ms = 0.0;
    // Processor time of the whole process (the game's thread and the renderer's) a frame: on a
    // machine busy with other work it moves far less than the wall clock does.
    double cpuMs = 0.0;
    int drawCalls = 0;
    int64_t triangles = 0;
};

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec * 1e-6;
}

double Median(std::vector<double>& v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The cube frame and a match frame measured side by side: rounds of a few cube frames and then
// a few match frames (at `quality`, `before` run ahead of each), the first frame after each
// switch left out. Whatever else the machine does meanwhile weighs on both alike.
struct Pair {
    Figures match, cubes;
};

class Timer {
public:
    void Start() {
        t0_ = std::chrono::steady_clock::now();
        c0_ = ProcessCpuMs();
    }
    void Stop() {
        ms_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0_).count());
        cpu_.push_back(ProcessCpuMs() - c0_);
    }
    void Into(Figures& f) {
        f.ms = Median(ms_);
        f.cpuMs = Median(cpu_);
    }

private:
    std::chrono::steady_clock::time_point t0_;
    double c0_ = 0.0;
    std::vector<double> ms_, cpu_;
};

Pair Measure(testsupport::OffscreenEngine& r, ReferenceCubeFrame& cubes, int quality, int frames,
             const std::function<void()>& before) {
    constexpr int kBlock = 5;
    Timer cubeTime, matchTime;
    Renderer& renderer = r.renderer();
    Window& window = r.engine().Service<Window>();
    Pair p;
    for (int done = 0; done < frames; done += kBlock) {
        for (int i = 0; i <= kBlock; ++i) {
            if (i > 0) cubeTime.Start();
            cubes.Draw(kWidth, kHeight);
            window.EndFrame(r.engine().activeScene());
            ReferenceCubeFrame::Finish();
            if (i > 0) cubeTime.Stop();
        }
        p.cubes.drawCalls = 1;
        p.cubes.triangles = 2000 * 12;
        renderer.SetQualityLevel(quality, true);
        for (int i = 0; i <= kBlock; ++i) {
            if (i > 0) matchTime.Start();
            if (before) before();
            r.engine().Frame(kStep);
            renderer.Finish();
            if (i > 0) matchTime.Stop();
        }
        p.match.drawCalls = renderer.stats().drawCalls;
        p.match.triangles = renderer.stats().triangles;
    }
    cubeTime.Into(p.cubes);
    matchTime.Into(p.match);
    return p;
}

void Print(const char* what, int quality, const Pair& p) {
    const Figures& f = p.match;
    std::printf("%-20s q%d %6.2f ms (cubes %6.2f) %5.2fx | cpu %6.2f ms (cubes %6.2f) %5.2fx | %4d calls %6lld tris\n",
                what, quality, f.ms, p.cubes.ms, f.ms / p.cubes.ms, f.cpuMs, p.cubes.cpuMs, f.cpuMs / p.cubes.cpuMs,
                f.drawCalls, static_cast<long long>(f.triangles));
    std::fflush(stdout);
}

std::vector<int> ParseLevels(const std::string& list) {
    std::vector<int> out;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] >= '0' && list[i] <= '5') out.push_back(list[i] - '0');
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 30;
    std::vector<int> levels{0, 2, 3};
    std::string shots;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--frames") frames = std::max(1, std::atoi(argv[i + 1]));
        else if (a == "--quality") levels = ParseLevels(argv[i + 1]);
        else if (a == "--shots") shots = argv[i + 1];
    }

    testsupport::OffscreenEngine r(kWidth, kHeight, [](Engine& e) {
        InstallInput(e);
        InstallUi(e);
        InstallAudio(e, true);
    });
    if (!r.ok()) {
        std::fprintf(stderr, "no offscreen OpenGL 3.3: %s\n", r.error().c_str());
        return 1;
    }
    Engine& e = r.engine();
    std::printf("device: %s, %dx%d, LP_NUM_THREADS=%s\n", r.renderer().deviceName().c_str(), kWidth, kHeight,
                std::getenv("LP_NUM_THREADS") ? std::getenv("LP_NUM_THREADS") : "(unset)");
    auto shot = [&](const std::string& name) {
        if (!shots.empty()) r.Capture(1, shots + "/" + name + ".png");
    };

    ReferenceCubeFrame cubes;
    // At each quality level: a few frames to settle, the measure, and a picture of the frame.
    auto measureEachLevel = [&](const char* what, const std::string& name, const std::function<void()>& before = {}) {
        for (int q : levels) {
            r.renderer().SetQualityLevel(q, true);
            for (int i = 0; i < 5; ++i) {
                if (before) before();
                r.Step();
            }
            Print(what, q, Measure(r, cubes, q, frames, before));
            r.renderer().SetQualityLevel(q, true);
            if (before) before();
            shot(name + "-q" + std::to_string(q));
        }
    };

    content::InstallServicesAfterRenderer(e, {});
    Set(e.prefs(), game::kTutorial, 1);
    e.random().InitState(3);
    if (!e.scenes().LoadNow(1)) {
        std::fprintf(stderr, "the match scene did not load\n");
        return 1;
    }
    game::MatchFlow& match = *e.activeScene().FindWithTag("GameController")->GetComponent<game::MatchFlow>();
    r.Step();
    // The lobby: the island from above while the player looks for a spot to land on.
    measureEachLevel("lobby", "lobby");
    match.StartMatch();
    // Down to the ground on a tiny screen (what is drawn does not change what happens), then
    // back to the full size.
    e.screen().width = 64;
    e.screen().height = 36;
    r.Step(800);
    e.screen().width = kWidth;
    e.screen().height = kHeight;
    r.Step(5);

    measureEachLevel("match on the ground", "ground");

    // The fight: five bots in a half circle ahead of the human, all six armed and firing at each
    // other, one bot with a rocket launcher; nobody can die, so it goes on.
    game::Player& human = *match.Followed();
    const Vector3 at = human.transform().position();
    std::vector<game::Player*> shooters{&human};
    for (const Ref<game::Player>& p : match.Roster())
        if (p.Get() != &human && !p->vitals().IsOut() && shooters.size() < 6) shooters.push_back(p.Get());
    for (size_t i = 1; i < shooters.size(); ++i) {
        const float a = kDeg2Rad * (-60.0f + 30.0f * static_cast<float>(i - 1));
        shooters[i]->transform().SetPosition(at + Vector3{std::sin(a) * 9.0f, 0.5f, std::cos(a) * 9.0f + 3.0f});
    }
    for (size_t i = 0; i < shooters.size(); ++i) {
        game::Player& p = *shooters[i];
        const int kind = i == 3 ? 5 : 1;  // a rocket launcher in the middle of the bots, rifles elsewhere
        GameObject& gun = e.activeScene().Instantiate(*match.GetComponent<game::LootScatter>()->WeaponKinds()[static_cast<size_t>(kind)], p.transform().position(),
                                                      Quaternion{1, 0, 0, 0});
        game::Weapon& w = *gun.GetComponent<game::Weapon>();
        w.Engage(*p.slots().Hand());
        w.MaxBullets = w.Bullets = 1 << 30;
    }
    auto aim = [&] {
        for (size_t i = 0; i < shooters.size(); ++i) {
            game::Player& p = *shooters[i];
            p.vitals().SetHealth(1e4f);
            // The human fires at the middle bot, the bots at the human (the rocket at its feet).
            const Vector3 target = i == 0 ? shooters[3]->transform().position() : human.transform().position();
            const Vector3 from = p.transform().position();
            if (glm::distance(Vector2{target.x, target.z}, Vector2{from.x, from.z}) > 0.1f)
                p.transform().LookAt({target.x, from.y, target.z});
            p.slots().Shoot();
        }
    };
    for (int i = 0; i < 60; ++i) {
        aim();
        r.Step();
    }
    measureEachLevel("match mid-fight", "fight", aim);

    // The menu, the character on its stage turning under the keys as a player looks it over.
    if (!e.scenes().LoadNow(0)) {
        std::fprintf(stderr, "the menu did not load\n");
        return 1;
    }
    e.Service<Input>().PressKey(KeyCode::D);
    r.Step(30);
    measureEachLevel("menu", "menu");

    return 0;
}
