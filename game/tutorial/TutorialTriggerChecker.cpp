/*
 * Links the checker's finish action to its trigger through a listener that takes itself off after
 * its first call.
 */
#include "game/tutorial/TutorialTriggerChecker.h"

namespace Game::Tutorial {

void TutorialTriggerChecker::SetFinishAction(FinishAction finishAction) {
    TutorialChecker::SetFinishAction(std::move(finishAction));
    TutorialTrigger* trigger = _trigger.Get();
    if (!trigger)
        return;
    // Allocated before the lambda is assigned, so that the lambda can refer to its own delegate.
    // It does so weakly: a shared pointer would make the delegate own itself and never be freed.
    auto activation = std::make_shared<TutorialTrigger::Action>();
    _activations.push_back(activation);
    *activation = [self = Engine::ObjectRef<TutorialTriggerChecker>(this),
                   triggerRef = Engine::ObjectRef<TutorialTrigger>(trigger),
                   weak = std::weak_ptr<TutorialTrigger::Action>(activation)] {
        if (TutorialTriggerChecker* live = self.Get())
            live->InvokeFinishAction();
        if (auto own = weak.lock(); own && triggerRef)
            triggerRef->RemoveAction(*own);
    };
    trigger->SetAction(*activation);
}

} // namespace Game::Tutorial
