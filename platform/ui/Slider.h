#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace Engine::UI {

// A value between minValue and maxValue (whole numbers when asked). The fill rect, when set, spans the filled
// part: its right anchor is the normalised value. Set the value from code; pointer dragging of the handle is
// not modelled.
class Slider : public Selectable {
public:
    Slider() = default;

    float minValue() const { return _min; }
    float maxValue() const { return _max; }
    // Re-clamps the value (raising onValueChanged when that changes it).
    void SetRange(float min, float max);
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);

    float value() const { return _value; }
    // Clamped to the range and rounded when whole numbers; raises onValueChanged when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at minValue, 1 at maxValue (0 for an empty range).
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    UIEvent<float>& onValueChanged() { return _onValueChanged; }

    RectTransform* fillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* rect);

    HALVO_FIELDS_DERIVED(Slider, Selectable, HALVO_FIELD(_fillRect, "fillRect"), HALVO_FIELD(_min, "minValue"),
                         HALVO_FIELD(_max, "maxValue"), HALVO_FIELD(_wholeNumbers, "wholeNumbers"),
                         HALVO_FIELD(_value, "value"), HALVO_FIELD(_onValueChanged, "onValueChanged"))

protected:
    // A slider read from a file holds its value within its range and places its fill, without notifying.
    void Awake() override;

private:
    void Set(float value, bool notify);
    // The value clamped to the range and rounded when whole numbers.
    float Clamped(float value) const;
    void UpdateFill();

    float _min = 0.0f;
    float _max = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    UIEvent<float> _onValueChanged;
    Engine::ObjectRef<RectTransform> _fillRect;
};

} // namespace Engine::UI
