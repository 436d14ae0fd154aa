#pragma once

#include "core/adapters/IBaseAnimationController.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/engine/ObjectRef.h"

#include <string>

namespace AnimationUtils {

// On a state: each entry into the state sends `param` (its "param" setting) to the IBaseAnimationController on
// the animator's object, looked up at the first entry that finds one. Register it with the animation system under
// TypeName at start-up.
class EventSenderStateMachineBehavior final : public Engine::StateMachineBehaviour {
public:
    static constexpr const char* TypeName = "EventSenderStateMachineBehavior";

    void Configure(const Runtime::Json& settings) override;
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

private:
    std::string _param;
    Engine::ObjectRef<IBaseAnimationController> _baseAnimationController;
};

} // namespace AnimationUtils
