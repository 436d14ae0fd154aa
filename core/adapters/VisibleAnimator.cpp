/*
 * Drives an animator through a bool parameter and two named states. SetVisible and SetVisibleAsync
 * change the parameter and leave the transition to the animator, while SetVisibleImmediately plays
 * the state directly, so isVisible, which reads the parameter, doesn't reflect that call.
 */
#include "core/adapters/VisibleAnimator.h"

#include "core/adapters/AnimatorExtension.h"
#include "core/asyncs/TaskExtension.h"

#include <stdexcept>
#include <utility>

namespace Halvo::Core {

void VisibleAnimator::SetNames(std::string visibleParameter, std::string visibleState, std::string hiddenState) {
    _visibleParameter = std::move(visibleParameter);
    _visibleState = std::move(visibleState);
    _hiddenState = std::move(hiddenState);
}

bool VisibleAnimator::isVisible() const {
    auto* animator = _animator.Get();
    if (!animator) throw std::logic_error("VisibleAnimator::isVisible: no animator is assigned; assign one first");
    return animator->GetBool(_visibleParameter);
}

void VisibleAnimator::SetVisible(bool value) {
    if (auto* animator = _animator.Get()) animator->SetBool(_visibleParameter, value);
}

Engine::Task<> VisibleAnimator::SetVisibleAsync(bool value) {
    auto* animator = _animator.Get();
    if (!animator) return Engine::Task<>::CompletedTask();
    // The parameter is set before the wait begins, since nothing else here moves the animator
    // towards the awaited state.
    SetVisible(value);
    return Asyncs::TaskExtension::ToTask(Asyncs::AnimatorExtension::WaitStateAsync(*animator, TargetState(value), 0));
}

void VisibleAnimator::SetVisibleImmediately(bool value) {
    if (auto* animator = _animator.Get()) animator->Play(TargetState(value));
}

} // namespace Halvo::Core
