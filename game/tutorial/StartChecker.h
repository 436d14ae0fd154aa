#pragma once

#include "game/tutorial/TutorialChecker.h"

namespace Game::Tutorial {

// Fires once, when it starts: the first frame it is enabled.
class StartChecker : public TutorialChecker {
protected:
    void Start() override {
        TutorialChecker::Start();
        InvokeFinishAction();
    }
};

} // namespace Game::Tutorial
