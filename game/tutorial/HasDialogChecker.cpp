/*
 * Answers from the story dialog's state, but only once the scene's start has passed its offers.
 */
#include "game/tutorial/HasDialogChecker.h"

#include "game/presentation/StoryDialog.h"

namespace Game::Tutorial {

bool HasDialogChecker::Check() {
    const ITutorialHelper* helper = _tutorialHelper.Get();
    if (!helper)
        return false;
    const ISceneLoadingStateRespondent* respondent = helper->GetSceneLoadingStateRespondent();
    const UI::StoryDialog::StoryDialog* dialog = helper->GetStoryDialog();
    if (!respondent || !dialog || !respondent->IsGameLoadingStateFinish(Metagame::StartStepState::AutoOffer))
        return false;
    // With `_checkDialogFinished` true, a waiting dialog gives true != true, hence false.
    return dialog->HasDialog() != _checkDialogFinished;
}

} // namespace Game::Tutorial
