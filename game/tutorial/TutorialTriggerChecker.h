#pragma once

#include "game/tutorial/TutorialChecker.h"
#include "game/tutorial/TutorialTrigger.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <vector>

namespace Game::Tutorial {

// Fires at the first entry into its trigger area after its finish action was bound, enabled or not. Each binding
// adds one activation to the trigger, and each activation takes itself off after firing once.
class TutorialTriggerChecker : public TutorialChecker {
public:
    void SetFinishAction(FinishAction finishAction) override;

    HALVO_FIELDS(TutorialTriggerChecker, HALVO_FIELD(_trigger, "_trigger"))

private:
    Engine::ObjectRef<TutorialTrigger> _trigger;
    // Each binding's activation, which the trigger holds by copy: kept here so that an activation can find the copy
    // to take off, and dies with the checker.
    std::vector<std::shared_ptr<TutorialTrigger::Action>> _activations;
};

} // namespace Game::Tutorial
