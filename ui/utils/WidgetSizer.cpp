/*
 * Stretches the widget's width and local x by one common factor when the screen is wider than the
 * reference; height, y and z keep their values.
 */
#include "ui/utils/WidgetSizer.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/ui/RectTransform.h"

namespace UI::Utils {

void WidgetSizer::Start() {
    auto* rect = GetComponent<Engine::UI::RectTransform>();
    if (!rect || Engine::Screen::height() <= 0 || _baseRatio <= 0.0f) {
        Runtime::Log::Error("WidgetSizer " + name() +
                            ": no rectangle, screen size or reference ratio; the widget keeps its size");
        return;
    }
    const float aspect = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    if (!_useWhenMore || aspect <= _baseRatio)
        return;
    // Above 1 at this point, as the other cases have returned. Reference 2 and screen 2.5 give
    // 1.25: width 400 becomes 500, x 100 becomes 125.
    const float k = aspect / _baseRatio;
    rect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, k * rect->rect().width);
    Engine::Vector3 position = transform().localPosition();
    position.x *= k;
    transform().SetLocalPosition(position);
}

} // namespace UI::Utils
