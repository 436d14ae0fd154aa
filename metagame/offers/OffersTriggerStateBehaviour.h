#pragma once

#include "platform/animation/StateMachineBehaviour.h"

#include <string>

namespace Metagame::Offers {

// On a state of the offers' animations: re-enables the object at "target" (a path under the animator's object)
// when the state is entered, so the trigger component on it raises its event at that moment of the animation.
class OffersTriggerStateBehaviour final : public Engine::StateMachineBehaviour {
public:
    static constexpr const char* TypeName = "OffersTriggerStateBehaviour";

    void Configure(const Runtime::Json& settings) override;
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

private:
    std::string _target;
};

} // namespace Metagame::Offers
