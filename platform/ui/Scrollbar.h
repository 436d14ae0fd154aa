#pragma once

#include "platform/runtime/Record.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace Engine::UI {

// The bar of a scroll view: a handle whose size is the visible part (0..1) at a value (0..1). With more than
// one step the value snaps to numberOfSteps evenly spaced values.
class Scrollbar : public Selectable {
public:
    Scrollbar() = default;

    float value() const { return _value; }
    // Clamped and snapped; raises onValueChanged when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float size() const { return _size; }
    // Clamped to 0..1.
    void SetSize(float size);
    int numberOfSteps() const { return _steps; }
    // 0 or 1 for a continuous value; re-snaps the value.
    void SetNumberOfSteps(int steps);
    UIEvent<float>& onValueChanged() { return _onValueChanged; }

    HALVO_FIELDS_DERIVED(Scrollbar, Selectable, HALVO_FIELD(_value, "value"), HALVO_FIELD(_size, "size"),
                         HALVO_FIELD(_steps, "numberOfSteps"), HALVO_FIELD(_onValueChanged, "onValueChanged"))

protected:
    // A bar read from a file holds its size, steps and value within their ranges, without notifying.
    void Awake() override;

private:
    void Set(float value, bool notify);

    float _value = 0.0f;
    float _size = 0.2f;
    int _steps = 0;
    UIEvent<float> _onValueChanged;
};

} // namespace Engine::UI
