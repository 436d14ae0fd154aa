/*
 * Turns the settings and the screen size into a scale factor for the root canvas on the same
 * object.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _match = std::clamp(match, 0.0f, 1.0f);
}

float CanvasScaler::ComputeScaleFactor() const {
    if (_mode == ScaleMode::ConstantPixelSize)
        return _constantFactor;
    float logWidth = std::log2(static_cast<float>(Screen::width()) / _referenceResolution.x);
    float logHeight = std::log2(static_cast<float>(Screen::height()) / _referenceResolution.y);
    // With a width ratio of 2, a height ratio of 0.5 and match 0.5, the logs 1 and -1 blend to 0
    // and the factor is 1; blending the ratios directly would give 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * _match);
}

void CanvasScaler::Refresh() {
    Canvas* canvas = GetComponent<Canvas>();
    if (canvas && canvas->isRootCanvas())
        canvas->SetScaleFactor(ComputeScaleFactor());
}

} // namespace Engine::UI
