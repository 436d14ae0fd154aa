#pragma once

#include "game/tutorial/ITutorialHelper.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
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

    // The map's answers through the manager found at start; none without either.
    static const ITutorialCheckers* CheckersOf(const Engine::ObjectRef<ITutorialHelper>& helper) {
        const ITutorialHelper* live = helper.Get();
        return live ? live->GetTutorialCheckers() : nullptr;
    }

    // A call of `method` on `self` that does nothing once `self` is destroyed: for the listeners a checker leaves
    // on buttons, triggers and spawn points, which may outlive it.
    template <class T, class... Args>
    static Runtime::Delegate<void(Args...)> WhileAlive(T* self, void (T::*method)(Args...)) {
        return [ref = Engine::ObjectRef<T>(self), method](Args... args) {
            if (T* live = ref.Get())
                (live->*method)(args...);
        };
    }

    FinishAction _finishAction;
};

} // namespace Game::Tutorial
