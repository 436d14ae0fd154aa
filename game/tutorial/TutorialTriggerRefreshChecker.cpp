/*
 * Awake puts a one-time listener on the trigger; it latches the flag that later polls read.
 */
#include "game/tutorial/TutorialTriggerRefreshChecker.h"

namespace Game::Tutorial {

void TutorialTriggerRefreshChecker::Awake() {
    TutorialTrigger* trigger = _trigger.Get();
    // Without a trigger the flag keeps its authored value.
    if (!trigger)
        return;
    _entered = std::make_shared<TutorialTrigger::Action>();
    *_entered = [self = Engine::ObjectRef<TutorialTriggerRefreshChecker>(this),
                 triggerRef = Engine::ObjectRef<TutorialTrigger>(trigger)] {
        TutorialTriggerRefreshChecker* live = self.Get();
        if (!live)
            return;
        live->_inTrigger = true;
        // The delegate is reached through the live checker; capturing its shared pointer would
        // make it own itself.
        if (triggerRef && live->_entered)
            triggerRef->RemoveAction(*live->_entered);
    };
    trigger->SetAction(*_entered);
}

} // namespace Game::Tutorial
