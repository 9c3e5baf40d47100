/*
 * The canvas helpers build on CreateUiObject, so the RectTransform is in place before any canvas
 * component is added.
 */
#include "platform/ui/UiObjects.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace eng {

GameObject& CreateUiObject(Scene& scene, std::string name, Transform* parent) {
    GameObject& go = scene.CreateObject(std::move(name), parent);
    go.AddComponent<RectTransform>();
    return go;
}

Canvas& CreateScreenCanvas(Scene& scene, std::string name, int sortingOrder) {
    GameObject& go = CreateUiObject(scene, std::move(name));
    go.AddComponent<CanvasScaler>();
    Canvas& c = go.AddComponent<Canvas>();
    c.sortingOrder = sortingOrder;
    return c;
}

Canvas& CreateWorldCanvas(Scene& scene, std::string name, Vector2 size, float unitSize, Transform* parent) {
    GameObject& go = CreateUiObject(scene, std::move(name), parent);
    // The pointer needs no null check because CreateUiObject has just added the component.
    go.GetComponent<RectTransform>()->sizeDelta = size;
    // The scale turns canvas units into world units: a size of 200 x 100 with unitSize 0.01
    // measures 2 x 1 under an unscaled parent.
    go.transform().SetLocalScale({unitSize, unitSize, unitSize});
    Canvas& c = go.AddComponent<Canvas>();
    c.renderMode = Canvas::RenderMode::WorldSpace;
    return c;
}

}  // namespace eng
