#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/Delegate.h"

namespace Game::Tutorial {

// The base of a step's conditions. A checker fires by invoking the finish action its step gave it, and only while
// the step keeps it enabled; the step decides whether a firing starts, finishes or skips it.
class TutorialChecker : public Engine::Component {
public:
    using FinishAction = Runtime::Delegate<void()>;

    virtual void SetFinishAction(FinishAction finishAction) { _finishAction = std::move(finishAction); }

protected:
    // Runs on the first frame the checker is enabled.
    virtual void Init() {}
    // Fires: invokes the finish action when one is set.
    void InvokeFinishAction();

    void Start() override { Init(); }

    FinishAction _finishAction;
};

} // namespace Game::Tutorial
