#pragma once

#include "platform/animation/StateMachineBehaviour.h"

namespace Halvo::Core {

// On a state: each entry sets the CanvasGroup on the animator's object to the state's "alpha", "interactable" and
// "blocksRaycasts" settings, so a shown/hidden pair of states shows and hides a piece of UI. Settings left out keep
// the group's value; without a group on the object an entry does nothing.
class CanvasGroupStateBehaviour final : public Engine::StateMachineBehaviour {
public:
    static constexpr const char* TypeName = "CanvasGroupStateBehaviour";

    void Configure(const Runtime::Json& settings) override;
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

private:
    float _alpha = -1.0f; // below 0: not set
    int _interactable = -1;
    int _blocksRaycasts = -1;
};

} // namespace Halvo::Core
