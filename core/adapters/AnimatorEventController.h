#pragma once

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Utils {

// Sets and resets triggers of an assigned animator for animation events ("DoorsAnimator_SetTrigger",
// "DoorsAnimator_ResetTrigger", with the trigger name as text) and editor bindings. Nothing without an animator.
class AnimatorEventController final : public Engine::Component, public Engine::AnimationEventReceiver {
public:
    AnimatorEventController();

    void SetAnimator(Engine::Animator* animator) { _animator = animator; }

    void DoorsAnimator_SetTrigger(const std::string& parametr);
    void DoorsAnimator_ResetTrigger(const std::string& parametr);

    HALVO_FIELDS(AnimatorEventController, HALVO_FIELD(_animator, "_animator"))

private:
    Engine::ObjectRef<Engine::Animator> _animator;
};

} // namespace Utils
