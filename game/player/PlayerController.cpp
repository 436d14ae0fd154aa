/*
 * Copies the HUD's four input triggers into the controller; without a HUD, Init returns early and
 * leaves the references untouched.
 */
#include "game/player/PlayerController.h"

namespace Game::Player {

void PlayerController::Init(IGameController& gameController) {
    IGUIController* gui = gameController.guiController();
    if (!gui)
        return;
    _moveTrigger = gui->GetMoveTrigger();
    _actionTrigger = gui->GetActionTrigger();
    _superAttackTrigger = gui->GetSuperAttackTrigger();
    _healTrigger = gui->GetHealTrigger();
}

} // namespace Game::Player
