/*
 * Multiplies the widget's local scale by the reference ratio over the screen's, each flag enabling
 * one side of the reference.
 */
#include "ui/utils/WidgetScaler.h"

#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace UI::Utils {

void WidgetScaler::Start() {
    if (Engine::Screen::height() <= 0 || _baseRatio <= 0.0f) {
        Runtime::Log::Error("WidgetScaler " + name() +
                            ": no screen size or reference ratio; the widget keeps its scale");
        return;
    }
    const float aspect = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    // With a reference of 1.5, a 1800 by 900 screen has ratio 2, so the scale is multiplied by
    // 0.75.
    if ((_useWhenMore && aspect > _baseRatio) || (_useWhenLess && aspect < _baseRatio))
        transform().SetLocalScale(transform().localScale() * (_baseRatio / aspect));
}

} // namespace UI::Utils
