/*
 * Passes the switch to the canvas, or does nothing without one.
 */
#include "ui/framework/CanvasActivator.h"

namespace UI {

void CanvasActivator::SetActive(bool value) {
    if (auto* canvas = _canvas.Get())
        canvas->SetEnabled(value);
}

} // namespace UI
