#pragma once

#include "platform/ui/Rect.h"

namespace Engine::UI {

class RectTransform;

// What a rect asks of the layout along one axis.
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

// The sizes of a rect along an axis: those its layout group computed last, overridden by the values its
// enabled LayoutElement sets; preferred is never below min.
LayoutSizes GetLayoutSizes(const RectTransform& rect, Axis axis);

} // namespace Engine::UI
