#pragma once

#include "game/tutorial/ITutorialHelper.h"
#include "game/tutorial/RefreshTutorialChecker.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

namespace Game::Tutorial {

// Once the scene's start has passed its automatic offers: with `_checkDialogFinished`, true while the story
// dialog has no dialog to show; without it, while it has one.
class HasDialogChecker : public RefreshTutorialChecker {
public:
    bool Check() override;

    HALVO_FIELDS_DERIVED(HasDialogChecker, RefreshTutorialChecker,
                         HALVO_FIELD(_checkDialogFinished, "_checkDialogFinished"))

protected:
    void Init() override { _tutorialHelper = GetComponentInParent<ITutorialHelper>(); }

private:
    bool _checkDialogFinished = true;
    Engine::ObjectRef<ITutorialHelper> _tutorialHelper;
};

} // namespace Game::Tutorial
