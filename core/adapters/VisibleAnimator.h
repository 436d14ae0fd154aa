#pragma once

#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Halvo::Core {

// Shows and hides a piece of UI through a bool parameter of an animator, and waits for the shown or hidden state.
// Without an animator every operation but isVisible does nothing.
class VisibleAnimator : public Engine::Component {
public:
    Engine::Animator* animator() const { return _animator.Get(); }
    void SetAnimator(Engine::Animator* animator) { _animator = animator; }
    void SetNames(std::string visibleParameter, std::string visibleState, std::string hiddenState);

    // The bool parameter; throws std::logic_error without an animator.
    bool isVisible() const;
    void SetVisible(bool value);
    // Sets the parameter, then completes once layer 0 is in the target state (already there or not). Completed at
    // once without an animator.
    Engine::Task<> SetVisibleAsync(bool value);
    // Plays the target state at once, leaving the parameter as it is.
    void SetVisibleImmediately(bool value);

    HALVO_FIELDS(VisibleAnimator, HALVO_FIELD(_animator, "_animator"),
                 HALVO_FIELD(_visibleParameter, "_visibleParameter"), HALVO_FIELD(_visibleState, "_visibleState"),
                 HALVO_FIELD(_hiddenState, "_hiddenState"))

private:
    const std::string& TargetState(bool value) const { return value ? _visibleState : _hiddenState; }

    Engine::ObjectRef<Engine::Animator> _animator;
    std::string _visibleParameter = "Visible";
    std::string _visibleState = "Visible";
    std::string _hiddenState = "Hidden";
};

} // namespace Halvo::Core
