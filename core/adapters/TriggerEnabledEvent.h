#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"
#include "platform/ui/UIEvent.h"

namespace Halvo::Core {

// Raises `enable` each time the component becomes enabled (an animation enables its object at a set moment).
// Code adds listeners; a file binds calls to it.
class TriggerEnabledEvent final : public Engine::Component {
public:
    Engine::UI::UIEvent<>& enable() { return _enable; }

    HALVO_FIELDS(TriggerEnabledEvent, HALVO_FIELD(_enable, "enable"))

protected:
    void OnEnable() override { _enable.Invoke(); }

private:
    Engine::UI::UIEvent<> _enable;
};

} // namespace Halvo::Core
