/*
 * Keeps a scroll bar's value and handle size within 0..1; value changes go through Set, which
 * clamps, snaps and notifies on request.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

void Scrollbar::Awake() {
    SetSize(_size);
    // Must come before Set, which snaps by the step count.
    _steps = std::max(_steps, 0);
    Set(_value, false);
}

void Scrollbar::SetValue(float value) {
    Set(value, true);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Scrollbar::SetSize(float size) {
    _size = std::clamp(size, 0.0f, 1.0f);
}

void Scrollbar::SetNumberOfSteps(int steps) {
    _steps = std::max(steps, 0);
    Set(_value, true);
}

void Scrollbar::Set(float value, bool notify) {
    float next = std::clamp(value, 0.0f, 1.0f);
    if (_steps > 1) {
        // Five steps make four intervals: 0.3 becomes 1.2, rounds to 1 and gives 0.25.
        auto intervals = static_cast<float>(_steps - 1);
        next = std::round(next * intervals) / intervals;
    }
    if (next == _value)
        return;
    _value = next;
    if (notify)
        _onValueChanged.Invoke(next);
}

} // namespace Engine::UI
