/*
 * Keeps a value within a range and stretches a fill rect to match. Changes pass through Set, which
 * clamps, stores, places the fill and then notifies, so listeners see the fill already in place.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool value) {
    _wholeNumbers = value;
    Set(_value, true);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::normalizedValue() const {
    // In a range of 2 to 10, a value of 4 gives 0.25; an empty range would divide by zero.
    return _max == _min ? 0.0f : std::clamp((_value - _min) / (_max - _min), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(_min + (_max - _min) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::SetFillRect(RectTransform* rect) {
    _fillRect = rect;
    UpdateFill();
}

void Slider::Awake() {
    // Set would return early for a value already in range and leave the fill unplaced.
    _value = Clamped(_value);
    UpdateFill();
}

float Slider::Clamped(float value) const {
    // The bounds are sorted because std::clamp needs the lower one first, and a range may run
    // backwards.
    float next = std::clamp(value, std::min(_min, _max), std::max(_min, _max));
    return _wholeNumbers ? std::round(next) : next;
}

void Slider::Set(float value, bool notify) {
    float next = Clamped(value);
    if (next == _value)
        return;
    _value = next;
    UpdateFill();
    if (notify)
        _onValueChanged.Invoke(next);
}

void Slider::UpdateFill() {
    if (RectTransform* fill = _fillRect.Get())
        fill->SetAnchors({0.0f, 0.0f}, {normalizedValue(), 1.0f});
}

} // namespace Engine::UI
