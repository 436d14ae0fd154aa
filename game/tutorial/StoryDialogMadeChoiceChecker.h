/*
 * Turns the story dialog's choice callback into a flag that Check can read. OnEnable gives the
 * dialog a hook to MadeChoice and OnDisable replaces it with an empty one, so a choice made while
 * the checker is off leaves no trace here. Nothing in the class sets the flag back, so disabling
 * and enabling again doesn't undo a choice already seen.
 */
#pragma once

#include "game/presentation/ITutorialStoryDialogProvider.h"
#include "game/tutorial/RefreshTutorialChecker.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

namespace Game::Tutorial {

// True from the first time, while enabled, that the player makes a choice in the story dialog.
class StoryDialogMadeChoiceChecker : public RefreshTutorialChecker {
public:
    bool Check() override { return _madeChoice; }
    // The dialog's hook.
    void MadeChoice() { _madeChoice = true; }

    HALVO_FIELDS_DERIVED(StoryDialogMadeChoiceChecker, RefreshTutorialChecker,
                         HALVO_FIELD(_tutorialStoryDialogProvider, "_tutorialStoryDialogProvider"),
                         HALVO_FIELD(_madeChoice, "_madeChoice"))

protected:
    void OnEnable() override {
        // Without a live dialog no hook is placed, and Check keeps returning the flag as it
        // stands.
        if (auto* dialog = _tutorialStoryDialogProvider.Get())
            dialog->SetMadeChoiceCheckAction(WhileAlive(this, &StoryDialogMadeChoiceChecker::MadeChoice));
    }
    void OnDisable() override {
        if (auto* dialog = _tutorialStoryDialogProvider.Get())
            dialog->SetMadeChoiceCheckAction({});
    }

private:
    Engine::ObjectRef<UI::StoryDialog::ITutorialStoryDialogProvider> _tutorialStoryDialogProvider;
    bool _madeChoice = false;
};

} // namespace Game::Tutorial
