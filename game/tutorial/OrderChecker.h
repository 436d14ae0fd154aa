#pragma once

#include "game/tutorial/RefreshTutorialChecker.h"

namespace Game::Tutorial {

// Always true: fires at its first evaluation, so a step follows the one before it at once.
class OrderChecker : public RefreshTutorialChecker {
public:
    bool Check() override { return true; }
};

} // namespace Game::Tutorial
