/*
 * Makes one sheet texture holding a picture of every character and pod, with a sprite for each
 * cell. With a GPU, each model is built in a private studio scene, posed, rendered to a texture
 * and copied into its cell. Without one, or once a render fails, all the cells are painted as flat
 * figures instead. The result is kept as an engine service, from which the sprites are handed to
 * the character and pod presenters.
 */
#include "content/shop/ShopPictures.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "content/art/Canvas2D.h"
#include "content/models/CharacterLooks.h"
#include "content/models/HumanoidRig.h"
#include "content/models/ModelVisuals.h"
#include "content/models/PodLooks.h"
#include "content/models/PodRig.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "presentation/LandPod.h"
#include "presentation/Models.h"

namespace content {

using eng::Color;
using eng::Vector2;
using eng::Vector3;

namespace {

constexpr int kColumns = 4;
constexpr float kBodyHeight = 1.75f;  // a body of height 1

// The ground shadow under a painted figure.
Shape2D GroundShadow(float cx, float y, float s) { return Shape2D::RoundRect({cx - 24 * s, y - 3 * s}, {cx + 24 * s, y + 3 * s}, 3 * s); }

// A soft backdrop behind each picture, tinted toward the model's main colour.
Color Backdrop(Color c) { return {0.62f + 0.25f * c.r, 0.70f + 0.22f * c.g, 0.80f + 0.18f * c.b, 1.0f}; }

// The studio: a key light from the front left above, the camera, and room for one model at a time.
class Studio {
public:
    explicit Studio(eng::Engine& engine) : engine_(engine), library_(), scene_(engine, -1, "ShopStudio") {
        // The studio is never the active scene, so no frame draws it and nothing in it runs
        // except the steps Photograph calls.
        engine.SetUpScene(scene_);
        eng::GameObject& sun = scene_.CreateObject("Key");
        sun.transform().SetRotation(eng::Euler(40, 30, 0));
        eng::Light& light = sun.AddComponent<eng::Light>();
        light.shadows = false;
        light.intensity = 1.05f;
        eng::GameObject& eye = scene_.CreateObject("Eye");
        camera_ = &eye.AddComponent<eng::Camera>();
        camera_->clearFlags = eng::Camera::ClearFlags::SolidColor;
        camera_->fieldOfView = 36.0f;
        camera_->nearClipPlane = 0.1f;
        camera_->farClipPlane = 50.0f;
    }
    // No UnloadScene when it goes: that tells the engine's services that the scene the player
    // sees is going (the interface would drop its pointers), and the studio holds nothing
    // of theirs.

    // Builds a model with `build`, poses it, and draws it from `eye` toward `target`.
    bool Photograph(const std::function<void(eng::GameObject&, const RigVisuals&)>& build, Vector3 eye, Vector3 target,
                    Color backdrop, eng::Texture& out) {
        // Every shot builds a fresh model, which stays in the scene, switched off, until the
        // studio is destroyed.
        eng::GameObject& model = scene_.CreateObject("Model");
        build(model, library_.Visuals());
        // Start, one pose with its IK and cloth, then the cloth's mesh: the model as it stands.
        scene_.RunStartAndUpdate();
        scene_.RunAfterRoutines();
        scene_.RunLateUpdate();
        // The eye and target must differ, or there is no direction to look along.
        camera_->transform().SetPositionAndRotation(eye, eng::LookRotation(target - eye));
        camera_->backgroundColor = backdrop;
        const bool drawn =
            engine_.Service<eng::Renderer>().RenderToTexture(scene_, *camera_, ShopPictures::kCell, ShopPictures::kCell, out);
        // Switched off even when the draw failed, so that this model cannot appear in the next
        // picture.
        model.SetActive(false);
        return drawn;
    }

private:
    eng::Engine& engine_;
    // Members are destroyed in reverse order, so standing before scene_ is what keeps the library
    // alive longer; do not swap them.
    ModelLibrary library_;  // outlives the scene's parts
    eng::Scene scene_;
    eng::Camera* camera_ = nullptr;
};

// Copies row by row because the sheet is wider than one picture. Both hold 4 bytes per pixel, and
// the picture must be at least as large as the cell.
void CopyInto(const eng::Texture& picture, eng::Texture& sheet, const eng::Sprite& cell) {
    const size_t row = static_cast<size_t>(cell.width) * 4;
    for (int y = 0; y < cell.height; ++y)
        std::memcpy(sheet.data() + (static_cast<size_t>(cell.y + y) * sheet.width() + cell.x) * 4,
                    picture.pixels().data() + static_cast<size_t>(y) * picture.width() * 4, row);
}

// The headless stand-ins: the figure seen from the front, in its own colours.
void PaintBody(Canvas2D& c, const CharacterLook& look) {
    const HumanoidLook& b = look.body;
    // The figure is laid out on a 128-unit square, and s converts those units to pixels for any
    // cell size.
    const float s = ShopPictures::kCell / 128.0f;
    // The clamps keep extreme bodies inside the cell: at the limit of 1.2 the figure runs from 1.6
    // to 126.4 of the 128 units.
    const float h = std::clamp(b.height, 0.7f, 1.2f), w = std::clamp(b.build, 0.7f, 1.4f);
    const float cx = 64 * s, top = 64 * s - 52 * s * h, bottom = 64 * s + 52 * s * h;
    // Maps a fraction of the figure's height, 0 at the crown and 1 at the soles, to a pixel row,
    // so joints stay in proportion on tall and short bodies.
    auto y = [&](float f) { return top + (bottom - top) * f; };
    c.Clear(Backdrop(b.shirt));
    c.Fill(GroundShadow(cx, bottom, s), Paint::Solid({0, 0, 0, 0.18f}));
    // Painted before the body, so only what reaches past the torso and arms shows: the cape's half
    // width is 20 units, the torso's 14.
    if (look.cape) c.Fill(Shape2D::RoundRect({cx - 20 * s * w, y(0.2f)}, {cx + 20 * s * w, y(0.62f)}, 5 * s),
                          Paint::Solid(look.capeColor));
    for (float side : {-1.0f, 1.0f}) {
        c.Fill(Shape2D::Capsule({cx + side * 7 * s * w, y(0.56f)}, {cx + side * 8 * s * w, y(0.94f)}, 5.5f * s * w),
               Paint::Solid(b.trousers));
        c.Fill(Shape2D::RoundRect({cx + side * 8 * s * w - 6 * s, y(0.94f) - 3 * s}, {cx + side * 8 * s * w + 6 * s, y(0.99f)},
                                  2 * s),
               Paint::Solid(b.shoes));
        c.Fill(Shape2D::Capsule({cx + side * 17 * s * w, y(0.25f)}, {cx + side * 20 * s * w, y(0.52f)}, 4.5f * s * w),
               Paint::Solid(b.shirt));
        c.Fill(Shape2D::Circle({cx + side * 20 * s * w, y(0.55f)}, 4.5f * s), Paint::Solid(b.skin));
    }
    // Comes after the limbs to cover their joints: the legs begin at 0.56 and the torso reaches
    // down to 0.6.
    c.FillOutlined(Shape2D::RoundRect({cx - 14 * s * w, y(0.22f)}, {cx + 14 * s * w, y(0.6f)}, 6 * s), Paint::Solid(b.shirt),
                   {0, 0, 0, 0.25f}, 1.0f);
    c.Fill(Shape2D::Circle({cx, y(0.12f)}, 11 * s), Paint::Solid(b.skin));
    // The hair stops 3 units above the centre of the head, which leaves the face free for the
    // eyes.
    c.Fill(Shape2D::RoundRect({cx - 11 * s, y(0.12f) - 12 * s}, {cx + 11 * s, y(0.12f) - 3 * s}, 5 * s), Paint::Solid(b.hair));
    for (float side : {-1.0f, 1.0f}) c.Fill(Shape2D::Circle({cx + side * 4 * s, y(0.13f)}, 1.6f * s), Paint::Solid({0.1f, 0.1f, 0.12f, 1}));
}

// Shows a pod by its colours, radius and fins only; height, door count and cap shape do not alter
// the drawing. The default radius of 0.9 gives a half width of 26 units, and 0.8 gives about 23.
void PaintPod(Canvas2D& c, const PodLook& look) {
    const float s = ShopPictures::kCell / 128.0f;
    const float cx = 64 * s, r = 26 * s * std::clamp(look.radius / 0.9f, 0.7f, 1.3f);
    const float top = 24 * s, base = 106 * s;
    c.Clear(Backdrop(look.hull));
    c.Fill(GroundShadow(cx, base, s), Paint::Solid({0, 0, 0, 0.18f}));
    c.FillOutlined(Shape2D::RoundRect({cx - r, top + 14 * s}, {cx + r, base}, 8 * s), Paint::Solid(look.hull), {0, 0, 0, 0.3f},
                   1.0f);
    c.Fill(Shape2D::Polygon({{cx - r, top + 16 * s}, {cx + r, top + 16 * s}, {cx, top - 6 * s}}), Paint::Solid(look.doorColor));
    c.Fill(Shape2D::RoundRect({cx - r * 0.45f, top + 24 * s}, {cx + r * 0.45f, base - 8 * s}, 4 * s), Paint::Solid(look.doorColor));
    c.Fill(Shape2D::RoundRect({cx - r, base - 8 * s}, {cx + r, base - 4 * s}, 2 * s), Paint::Solid(look.accent));
    // Seen from the front there is room for one fin on each side, so a pod with three or four
    // shows two, and a pod with none shows none.
    for (int i = 0; i < std::min(look.fins, 2); ++i) {
        const float side = i == 0 ? -1.0f : 1.0f;
        c.Fill(Shape2D::Polygon({{cx + side * r, base - 30 * s}, {cx + side * (r + 12 * s), base}, {cx + side * r, base}}),
               Paint::Solid(look.accent));
    }
}

}  // namespace

ShopPictures::ShopPictures(eng::Engine& engine) {
    const std::span<const CharacterLook> characters = CharacterLooks();
    const std::span<const PodLook> pods = PodLooks();
    const int count = static_cast<int>(characters.size() + pods.size());
    // Rounds up so a part-filled last row still gets space: 9 pictures in 4 columns need 3 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    sheet_ = std::make_unique<eng::Texture>(kColumns * kCell, rows * kCell);
    // Cells fill left to right, then down: cell 5 is column 1, row 1, and on a sheet of 3 rows its
    // u runs from 0.25 to 0.5 and its v from 1/3 to 2/3. The sprite holds a raw pointer to the
    // sheet, so it is valid only while this object lives.
    auto cell = [&](int i) {
        eng::Sprite s;
        s.texture = sheet_.get();
        s.x = (i % kColumns) * kCell;
        s.y = (i / kColumns) * kCell;
        s.width = s.height = kCell;
        const float w = static_cast<float>(sheet_->width()), h = static_cast<float>(sheet_->height());
        s.uvMin = {s.x / w, s.y / h};
        s.uvMax = {(s.x + kCell) / w, (s.y + kCell) / h};
        return s;
    };
    // Characters take the first cells and pods the rest, so within each list a sprite has the same
    // index as its look.
    for (int i = 0; i < count; ++i) (i < static_cast<int>(characters.size()) ? characters_ : pods_).push_back(cell(i));

    eng::Renderer* renderer = engine.FindService<eng::Renderer>();
    rendered_ = renderer && renderer->gpu();
    if (rendered_) {
        Studio studio(engine);
        eng::Texture picture;
        // The first failed shot ends both loops. The fallback then repaints every cell, finished
        // ones included, so the sheet never mixes rendered and painted pictures.
        for (size_t i = 0; i < characters.size() && rendered_; ++i) {
            const CharacterLook& look = characters[i];
            // A body of height 1 is 1.75 tall and is seen from 3.2 away; taller ones push the
            // camera back in proportion. Below 1.6 the distance stops shrinking, so short
            // characters look short instead of filling the frame.
            const float tall = kBodyHeight * look.body.height;
            const Vector3 target{0.0f, 0.55f * tall, 0.0f};
            rendered_ = studio.Photograph(
                [&look](eng::GameObject& m, const RigVisuals& v) {
                    // The model is built facing +Z and the camera stands on the -Z side, so the
                    // default turn of 180 degrees brings the face into view.
                    BuildCharacterRig(m, look, v);
                    m.transform().SetRotation(eng::Euler(look.Rot));
                },
                target + Vector3{0.0f, 0.15f, -3.2f * std::max(tall, 1.6f) / kBodyHeight}, target, Backdrop(look.body.shirt),
                picture);
            if (rendered_) CopyInto(picture, *sheet_, characters_[i]);
        }
        for (size_t i = 0; i < pods.size() && rendered_; ++i) {
            const PodLook& look = pods[i];
            // The camera stands to one side and above, and backs off with height: a pod 2.2 tall
            // is seen from 6.52 along Z.
            const Vector3 target{0.0f, 0.55f * look.height, 0.0f};
            rendered_ = studio.Photograph(
                [&look](eng::GameObject& m, const RigVisuals& v) {
                    // The pod's Animator starts switched off, so the studio's update steps leave
                    // the doors closed.
                    BuildPodRig(m, look, v);
                    m.transform().SetRotation(eng::Euler(0, 200, 0));
                },
                target + Vector3{1.2f, 1.6f, -2.6f * look.height - 0.8f}, target, Backdrop(look.hull), picture);
            if (rendered_) CopyInto(picture, *sheet_, pods_[i]);
        }
    }
    if (!rendered_) {
        // No GPU (or it refused): flat silhouettes in each model's palette instead.
        for (size_t i = 0; i < characters.size(); ++i) {
            const eng::Sprite& s = characters_[i];
            Canvas2D c(*sheet_, s.x, s.y, s.width, s.height);
            PaintBody(c, characters[i]);
        }
        for (size_t i = 0; i < pods.size(); ++i) {
            const eng::Sprite& s = pods_[i];
            Canvas2D c(*sheet_, s.x, s.y, s.width, s.height);
            PaintPod(c, pods[i]);
        }
    }
    // Must follow the last pixel write, whichever way the cells were filled.
    sheet_->Touch();
}

// Returns the service if it is already there, so the pictures are made once per engine, on the
// first call.
ShopPictures& InstallShopPictures(eng::Engine& engine) {
    if (ShopPictures* p = engine.FindService<ShopPictures>()) return *p;
    return engine.AddService<ShopPictures>(engine);
}

// Each sprite list follows the order of CharacterLooks or PodLooks, so the receivers can index it
// by shop position.
void GiveShopPictures(eng::Engine& engine, game::Models& models, game::LandPod& pod) {
    const ShopPictures& pictures = InstallShopPictures(engine);
    models.TheSprites = pictures.characters();
    pod.TheSprites = pictures.pods();
}

}  // namespace content
