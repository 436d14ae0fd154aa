#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/Event.h"

namespace Halvo::Core {

// Raises `enable` each time the component becomes enabled.
class TriggerEnabledEvent final : public Engine::Component {
public:
    Runtime::Event<>& enable() { return _enable; }

protected:
    void OnEnable() override { _enable.Raise(); }

private:
    Runtime::Event<> _enable;
};

} // namespace Halvo::Core
