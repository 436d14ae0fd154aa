/*
 * Resizes a rect once at start from the shape of the screen; later screen changes are not
 * followed.
 */
#include "game/presentation/RectTransformScaler.h"

#include "platform/engine/Screen.h"
#include "platform/ui/RectTransform.h"

namespace UI {

void RectTransformScaler::Start() {
    auto* rect = GetComponent<Engine::UI::RectTransform>();
    if (!rect || Engine::Screen::height() <= 0)
        return;
    const float aspect = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    if (!((_useWhenMore && aspect > _baseRatio) || (_useWhenLess && aspect < _baseRatio)))
        return;
    // At 1920 by 1080 with a base of 1.5, direct dependence gives about 0.84 and the other way
    // about 1.19.
    const float factor = _directDependence ? _baseRatio / aspect : aspect / _baseRatio;
    // The rect's size, whatever its anchors stretch.
    const Engine::Rect size = rect->rect();
    if (axisX)
        rect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, size.width * factor);
    if (axisY)
        rect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, size.height * factor);
}

} // namespace UI
