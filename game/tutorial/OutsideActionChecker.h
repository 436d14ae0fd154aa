#pragma once

#include "game/tutorial/TutorialChecker.h"

namespace Game::Tutorial {

// Fires at each call of OutsideAction, which a scene event makes; enabled or not.
class OutsideActionChecker : public TutorialChecker {
public:
    void OutsideAction() { InvokeFinishAction(); }
};

} // namespace Game::Tutorial
