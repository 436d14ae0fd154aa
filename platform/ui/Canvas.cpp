/*
 * Fits a root canvas to the screen and lets nested ones follow the canvases above them. Root
 * status, sorting order and fitting all rest on ParentCanvas, which looks upward afresh on each
 * call, so reparenting leaves no stored parent to update.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/Screen.h"

#include <stdexcept>

namespace Engine::UI {

int Canvas::EffectiveSortingOrder() const {
    Canvas* parent = ParentCanvas();
    return parent && !_overrideSorting ? parent->EffectiveSortingOrder() : _sortingOrder;
}

void Canvas::SetScaleFactor(float factor) {
    // Written as a negation so that NaN is refused too.
    if (!(factor > 0.0f))
        throw std::invalid_argument("Canvas::SetScaleFactor: the factor must be positive");
    _scaleFactor = factor;
    FitToScreen();
}

bool Canvas::isRootCanvas() const {
    return ParentCanvas() == nullptr;
}

Canvas& Canvas::rootCanvas() {
    Canvas* canvas = this;
    while (Canvas* parent = canvas->ParentCanvas())
        canvas = parent;
    return *canvas;
}

void Canvas::FitToScreen() {
    if (!isRootCanvas())
        return;
    RectTransform& rect = rectTransform();
    auto width = static_cast<float>(Screen::width());
    auto height = static_cast<float>(Screen::height());
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.5f, 0.5f});
    // On a 1920x1080 screen with factor 2 the rect is 960x540, and the scale of 2 below brings it
    // back to 1920x1080 pixels.
    rect.SetSizeDelta({width / _scaleFactor, height / _scaleFactor});
    transform().SetLocalScale({_scaleFactor, _scaleFactor, 1.0f});
    transform().SetPosition({width * 0.5f, height * 0.5f, transform().position().z});
}

Canvas* Canvas::ParentCanvas() const {
    // Starting at the parent keeps the canvas from finding itself.
    Engine::Transform* parent = transform().parent();
    return parent ? parent->sceneObject().GetComponentInParent<Canvas>(true) : nullptr;
}

} // namespace Engine::UI
