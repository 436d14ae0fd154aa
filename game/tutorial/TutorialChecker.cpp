/*
 * Hands a checker's firing to its step; without an action the firing is dropped.
 */
#include "game/tutorial/TutorialChecker.h"

namespace Game::Tutorial {

void TutorialChecker::InvokeFinishAction() {
    if (_finishAction)
        _finishAction();
}

} // namespace Game::Tutorial
