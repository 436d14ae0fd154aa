#pragma once

#include "platform/animation/StateMachineBehaviour.h"
#include "platform/engine/ObjectRef.h"

namespace Game::Player {
class HeroAnimationEventsReciever;
}

namespace AnimationUtils {

// On the super-attack animation state: tells the hero's event receiver while that state is the current one, not
// only the one being blended into.
class SuperAttackBehaviour : public Engine::StateMachineBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

private:
    Engine::ObjectRef<Game::Player::HeroAnimationEventsReciever> _heroAnimationEventsReciever;
};

} // namespace AnimationUtils
