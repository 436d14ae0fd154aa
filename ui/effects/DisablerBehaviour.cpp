/*
 * Enable switches the listed components on and leaves a coroutine to switch them off later; SetAll
 * serves both steps and skips references whose component is gone.
 */
#include "ui/effects/DisablerBehaviour.h"

namespace UI::Effects {

void DisablerBehaviour::SetBehaviours(std::vector<Engine::Component*> behaviours) {
    _behaviours.assign(behaviours.begin(), behaviours.end());
}

void DisablerBehaviour::Enable() {
    // Without this an earlier wait would end the new one early: with 3 seconds, calls at 0 and 2
    // switch off at 5, not at 3.
    StopAllCoroutines();
    SetAll(true);
    StartCoroutine(Disable());
}

Engine::Routine DisablerBehaviour::Disable() {
    co_await Engine::WaitForSeconds{_timeDisable};
    SetAll(false);
}

void DisablerBehaviour::SetAll(bool enabled) {
    for (const auto& behaviour : _behaviours)
        if (auto* live = behaviour.Get())
            live->SetEnabled(enabled);
}

} // namespace UI::Effects
