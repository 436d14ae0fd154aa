#pragma once

#include "game/tutorial/TutorialChecker.h"

namespace Game::Tutorial {

// A checker that evaluates its condition once, when it starts, and fires when it is true then.
class SimpleTutorialChecker : public TutorialChecker {
public:
    // The condition; false here.
    virtual bool Check() { return false; }

protected:
    void Start() override {
        Init();
        if (Check())
            InvokeFinishAction();
    }
};

} // namespace Game::Tutorial
