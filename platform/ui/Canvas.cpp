/*
 * Ties a canvas to the UI service while it is enabled, and fits a root overlay canvas to the
 * screen. Place works out the scale, then writes position, rotation, scale and rectangle size from
 * it.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace eng {

void Canvas::Awake() {
    if (RectTransform* rt = GetComponent<RectTransform>()) {
        rt->canvas_ = this;
        rt->canvasLooked_ = true;
    }
}

void Canvas::OnEnable() {
    if (UiSystem* ui = engine().FindService<UiSystem>()) ui->Register(*this);
}

void Canvas::OnDisable() {
    if (UiSystem* ui = engine().FindService<UiSystem>()) ui->Unregister(*this);
}

void Canvas::Place(const Screen& screen) {
    if (renderMode != RenderMode::ScreenSpaceOverlay) {
        scaleFactor_ = 1.0f;
        return;
    }
    Transform& t = transform();
    // A canvas nested in another one lives in its parent's rectangle, like any widget.
    if (t.parent()) return;
    // Looked up once, on the first placement, and remembered even when there is no scaler.
    if (!looked_) {
        scaler_ = GetComponent<CanvasScaler>();
        rect_ = GetComponent<RectTransform>();
        looked_ = true;
    }
    const CanvasScaler* scaler = scaler_.Get();
    ScaleKey key{screen.width, screen.height};
    if (scaler)
        key = {screen.width, screen.height, static_cast<int>(scaler->uiScaleMode), scaler->referenceResolution,
               scaler->matchWidthOrHeight, scaler->scaleFactor};
    // The logarithms in ScaleFor run only when the screen or a scaler setting changes; the key's
    // initial width of -1 matches no real screen.
    if (!(key == scaleKey_)) {
        scaleKey_ = key;
        scaleFactor_ = scaler ? scaler->ScaleFor(screen.width, screen.height) : 1.0f;
    }
    const Vector3 centre{screen.width * 0.5f, screen.height * 0.5f, 0.0f};
    if (t.localPosition() != centre) t.SetLocalPosition(centre);
    if (t.localRotation() != Quaternion{1, 0, 0, 0}) t.SetLocalRotation({1, 0, 0, 0});
    const Vector3 scale{scaleFactor_, scaleFactor_, 1.0f};
    if (t.localScale() != scale) t.SetLocalScale(scale);
    if (RectTransform* rt = rect_.Get()) {
        rt->pivot = {0.5f, 0.5f};
        // Dividing by the scale keeps the scaled rectangle equal to the screen: 3840 x 2160 at
        // scale 2 gives 1920 x 1080 units.
        rt->sizeDelta = {screen.width / scaleFactor_, screen.height / scaleFactor_};
    }
}

}  // namespace eng
