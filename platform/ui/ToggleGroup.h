#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"

#include <vector>

namespace Engine::UI {

class Toggle;

// Keeps at most one of its toggles on. Toggles join it with Toggle::SetGroup.
class ToggleGroup : public Engine::Component {
public:
    ToggleGroup() = default;

    bool allowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { _allowSwitchOff = value; }

    // Turns every other toggle of the group off (raising their changes when `notify`).
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    std::vector<Toggle*> ActiveToggles() const;
    // Turns every toggle off, also when switching off is not allowed.
    void SetAllTogglesOff(bool notify = true);

    // Called by Toggle::SetGroup.
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Registers now and unregisters when the subscription ends; nothing then when the group went first.
    [[nodiscard]] Runtime::ScopedSubscription RegisterToggleScoped(Toggle& toggle);

    HALVO_FIELDS(ToggleGroup, HALVO_FIELD(_allowSwitchOff, "allowSwitchOff"))

private:
    bool _allowSwitchOff = false;
    std::vector<Engine::ObjectRef<Toggle>> _toggles;
};

} // namespace Engine::UI
