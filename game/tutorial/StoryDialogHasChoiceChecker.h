/*
 * Bridges a callback from the story dialog to a polled condition: the dialog calls
 * HasDialogChoice(), which sets a flag, and the inherited Update() reads it through Check().
 */
#pragma once

#include "game/presentation/ITutorialStoryDialogProvider.h"
#include "game/tutorial/RefreshTutorialChecker.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

namespace Game::Tutorial {

// True from the first time, while enabled, that the story dialog shows a choice.
class StoryDialogHasChoiceChecker : public RefreshTutorialChecker {
public:
    bool Check() override { return _hasDialogChoice; }
    // The dialog's hook.
    void HasDialogChoice() { _hasDialogChoice = true; }

    // The flag is a listed field too, so it can be given a value from outside this class's code.
    HALVO_FIELDS_DERIVED(StoryDialogHasChoiceChecker, RefreshTutorialChecker,
                         HALVO_FIELD(_tutorialStoryDialogProvider, "_tutorialStoryDialogProvider"),
                         HALVO_FIELD(_hasDialogChoice, "_hasDialogChoice"))

protected:
    void OnEnable() override {
        if (auto* dialog = _tutorialStoryDialogProvider.Get())
            dialog->SetHasChoiceCheckAction(WhileAlive(this, &StoryDialogHasChoiceChecker::HasDialogChoice));
    }
    // Replaces the hook with an empty action, so a disabled checker no longer hears of choices.
    // The flag is kept: once true, it is still true after the checker is enabled again.
    void OnDisable() override {
        if (auto* dialog = _tutorialStoryDialogProvider.Get())
            dialog->SetHasChoiceCheckAction({});
    }

private:
    Engine::ObjectRef<UI::StoryDialog::ITutorialStoryDialogProvider> _tutorialStoryDialogProvider;
    bool _hasDialogChoice = false;
};

} // namespace Game::Tutorial
