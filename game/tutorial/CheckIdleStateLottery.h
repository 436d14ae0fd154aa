/*
 * Finds the tutorial helper among its parents once, in Init, and asks it about the lottery on
 * every Check.
 */
#pragma once

#include "game/tutorial/ITutorialHelper.h"
#include "game/tutorial/RefreshTutorialChecker.h"
#include "platform/engine/ObjectRef.h"

namespace Game::Tutorial {

// True while the map's lottery window is idle.
class CheckIdleStateLottery : public RefreshTutorialChecker {
public:
    bool Check() override {
        const ITutorialHelper* helper = _tutorialHelper.Get();
        // Without a helper the answer is false, the same as for a busy lottery.
        return helper && helper->IsLotteryIdelState();
    }

protected:
    void Init() override { _tutorialHelper = GetComponentInParent<ITutorialHelper>(); }

private:
    Engine::ObjectRef<ITutorialHelper> _tutorialHelper;
};

} // namespace Game::Tutorial
