/*
 * Chooses the canvas scaling axis from the screen's shape.
 */
#include "ui/framework/CanvasFixer.h"

#include "platform/engine/Screen.h"

namespace UI {

void CanvasFixer::Awake() {
    auto* scaler = _canvasScaler.Get();
    if (!scaler)
        return;
    const float ratio = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    // With _ratio 1.5, a 1920x1080 screen (about 1.78) gets 1; an equal ratio gets 0.
    scaler->SetMatchWidthOrHeight(ratio > _ratio ? 1.0f : 0.0f);
}

} // namespace UI
