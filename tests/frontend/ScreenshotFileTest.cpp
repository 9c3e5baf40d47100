// Screenshot files as they land on disk, drawn with real frames: the interface is in the file
// or not as the routine says, the desktop's Screenshots folder is made when missing (once, in
// the data folder, however the data folder was given), and a file that cannot be written says
// so in one line while the number goes on.
#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "frontend/ScreenshotKeys.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiObjects.h"
#include "platform/ui/UiSystem.h"
#include "save/SaveKeys.h"
#include "tests/support/OffscreenEngine.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    // Pixels that are plainly the interface's magenta (the sky is blue).
    int Magenta() const {
        int n = 0;
        for (size_t i = 0; i + 2 < rgb.size(); i += 3)
            if (rgb[i] > 200 && rgb[i + 1] < 60 && rgb[i + 2] > 200) ++n;
        return n;
    }
};

Picture Load(const fs::path& file) {
    Picture p;
    int channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 3);
    if (!data) return p;
    p.rgb.assign(data, data + static_cast<size_t>(p.width) * p.height * 3);
    stbi_image_free(data);
    return p;
}

// The game run from the folder it was started in, for as long as it lasts.
struct WorkingFolder {
    const fs::path saved = fs::current_path();
    explicit WorkingFolder(const fs::path& folder) { fs::current_path(folder); }
    ~WorkingFolder() { fs::current_path(saved); }
};

// How the data folder is given on the command line: `--data-dir /full/path` or `--data-dir data`.
enum class Given { Absolute, Relative };

// A blue sky under a magenta band of interface, with the stand-alone screenshot keys on the
// interface's canvas; the data folder is a fresh one of the test's, given as told.
struct ShotStage {
    testsupport::TempFolder folder{"shots"};
    const fs::path data = folder / "data";
    // A relative data folder is read from inside the test's folder.
    std::optional<WorkingFolder> startedIn;
    std::unique_ptr<testsupport::OffscreenEngine> r;
    game::ScreenshotKeys* keys = nullptr;
    eng::Canvas* canvas = nullptr;

    explicit ShotStage(bool screenshotsFolderIsAFile = false, Given given = Given::Absolute) {
        fs::create_directories(data);
        if (screenshotsFolderIsAFile) std::ofstream(data / "Screenshots") << "not a folder";
        if (given == Given::Relative) startedIn.emplace(folder.path);
        r = std::make_unique<testsupport::OffscreenEngine>(
            320, 180,
            [](eng::Engine& e) {
                eng::InstallInput(e);
                eng::InstallUi(e);
            },
            given == Given::Relative ? data.filename() : data);
        if (!r->ok()) return;
        r->engine().scenes().Register(-1, "shots", std::function<void(eng::Scene&)>([this](eng::Scene& s) {
            auto& cam = s.CreateObject("Cam").AddComponent<eng::Camera>();
            cam.clearFlags = eng::Camera::ClearFlags::SolidColor;
            cam.backgroundColor = {0.1f, 0.3f, 0.9f, 1};
            canvas = &eng::CreateScreenCanvas(s, "HUD");
            eng::GameObject& band = eng::CreateUiObject(s, "Band", &canvas->transform());
            band.GetComponent<eng::RectTransform>()->Stretch({0, 250}, {0, -250});  // across the middle
            band.AddComponent<eng::Image>().color = {1, 0, 1, 1};
            keys = &canvas->gameObject().AddComponent<game::ScreenshotKeys>();
        }));
        EXPECT_TRUE(r->engine().scenes().LoadNow("shots"));
        r->Step();
    }

    fs::path File(int n) const { return data / "Screenshots" / ("Screenshot" + std::to_string(n) + "Stunt.png"); }
    void Press(eng::KeyCode key) {
        eng::Input& input = r->engine().Service<eng::Input>();
        input.PressKey(key);
        r->Step();
        input.ReleaseKey(key);
    }
};

TEST(ScreenshotFiles, TheInterfaceIsInTheFileOrNotAsTheKeySaysAtTwiceTheSize) {
    ShotStage s;
    ASSERT_TRUE(s.r->ok()) << s.r->error();
    EXPECT_FALSE(fs::exists(s.data / "Screenshots"));
    s.Press(eng::KeyCode::Space);  // "Jump": without the interface
    EXPECT_FALSE(s.canvas->enabled());
    s.r->Step(70);  // two real seconds later it is back
    EXPECT_TRUE(s.canvas->enabled());
    s.Press(eng::KeyCode::Escape);  // with it
    s.r->Step();
    s.r->renderer().FinishWrites();  // the files are written beside the frames

    const Picture without = Load(s.File(0)), with = Load(s.File(1));
    ASSERT_EQ(without.width, 640);
    ASSERT_EQ(without.height, 360);
    ASSERT_EQ(with.width, 640);
    EXPECT_EQ(without.Magenta(), 0);
    // The band covers a good part of the picture that has the interface.
    EXPECT_GT(with.Magenta(), 640 * 360 / 10);
}

TEST(ScreenshotFiles, TheDataFolderCountsOnceWhetherGivenWholeOrRelative) {
    for (Given given : {Given::Absolute, Given::Relative}) {
        SCOPED_TRACE(given == Given::Relative ? "relative" : "absolute");
        ShotStage s(false, given);
        ASSERT_TRUE(s.r->ok()) << s.r->error();
        s.Press(eng::KeyCode::Escape);
        s.r->Step();
        s.r->renderer().FinishWrites();
        EXPECT_TRUE(fs::is_regular_file(s.File(0)));
        EXPECT_FALSE(fs::exists(s.data / s.data.filename())) << "the data folder inside itself";
        std::error_code ec;
        EXPECT_TRUE(fs::equivalent(s.r->renderer().lastCapturePath(), s.File(0), ec)) << s.r->renderer().lastCapturePath();
    }
}

TEST(ScreenshotFiles, AFileThatCannotBeWrittenSaysSoInOneLineAndTheNumberGoesOn) {
    for (Given given : {Given::Absolute, Given::Relative}) {
        SCOPED_TRACE(given == Given::Relative ? "relative" : "absolute");
        ShotStage s(true, given);
        ASSERT_TRUE(s.r->ok()) << s.r->error();
        ::testing::internal::CaptureStderr();
        s.Press(eng::KeyCode::Escape);
        s.r->Step();
        s.r->renderer().FinishWrites();
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("Screenshot0Stunt.png"), std::string::npos) << said;
        EXPECT_EQ(Get(s.r->engine().prefs(), game::kScreenshotNumber), 1);
        EXPECT_TRUE(fs::is_regular_file(s.data / "Screenshots"));
        EXPECT_FALSE(fs::exists(s.data / s.data.filename())) << "written around the file, not beside it";
    }
}

}  // namespace
