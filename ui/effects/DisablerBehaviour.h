#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace UI::Effects {

// Switches its components on for a while of game time.
class DisablerBehaviour : public Engine::Component {
public:
    // Enables every listed component and disables them again after the wait; again within the wait restarts it.
    void Enable();
    // Waits, then disables every listed component.
    Engine::Routine Disable();

    // Editor values.
    void SetBehaviours(std::vector<Engine::Component*> behaviours);
    void SetTimeDisable(float seconds) { _timeDisable = seconds; }

    HALVO_FIELDS(DisablerBehaviour, HALVO_FIELD(_behaviours, "_behaviours"), HALVO_FIELD(_timeDisable, "_timeDisable"))

private:
    void SetAll(bool enabled);

    std::vector<Engine::ObjectRef<Engine::Component>> _behaviours;
    float _timeDisable = 3.0f;
};

} // namespace UI::Effects
