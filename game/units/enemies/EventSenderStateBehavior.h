#pragma once

#include "game/units/enemies/EnemyAnimationEventType.h"
#include "game/units/enemies/IBaseSuperAttackController.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/engine/ObjectRef.h"

namespace Game::Units::Enemies::SuperAttack {

// On an animator state of a bunny or a boss: sends a phase event to the super-attack controller on the animator's
// object. A Start sender sends it on entering the state, at once or `delay` seconds later (the first state update
// past it; leaving earlier sends nothing); an End sender on leaving. Settings: "sendPhaseType", "attackPhase"
// (numbers of the enums) and "delay" (seconds, -1 by default).
class EventSenderStateBehavior final : public Engine::StateMachineBehaviour {
public:
    static constexpr const char* TypeName = "EventSenderStateBehavior";

    void Configure(const Runtime::Json& settings) override;
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

private:
    // The controller, looked up until one is found.
    IBaseSuperAttackController* FindController(Engine::Animator& animator);

    SendPhaseType _sendPhaseType = SendPhaseType::Unknown;
    EnemyAnimationEventType _attackPhase = EnemyAnimationEventType::Phase_1;
    float _delay = -1.0f;
    Engine::ObjectRef<IBaseSuperAttackController> _controller;
    double _finishTime = -1.0;
};

} // namespace Game::Units::Enemies::SuperAttack
