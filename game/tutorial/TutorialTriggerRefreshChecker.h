#pragma once

#include "game/tutorial/RefreshTutorialChecker.h"
#include "game/tutorial/TutorialTrigger.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

#include <memory>

namespace Game::Tutorial {

// True from the first entry into its trigger area on, whether it was enabled then or not.
class TutorialTriggerRefreshChecker : public RefreshTutorialChecker {
public:
    bool Check() override { return _inTrigger; }

    HALVO_FIELDS_DERIVED(TutorialTriggerRefreshChecker, RefreshTutorialChecker, HALVO_FIELD(_trigger, "_trigger"),
                         HALVO_FIELD(_inTrigger, "_inTrigger"))

protected:
    void Awake() override;

private:
    Engine::ObjectRef<TutorialTrigger> _trigger;
    bool _inTrigger = false;
    // The one-time listener on the trigger, kept to take it off.
    std::shared_ptr<TutorialTrigger::Action> _entered;
};

} // namespace Game::Tutorial
