/*
 * Follows one animator state and passes on to the hero's event receiver whether it is the current
 * one. The receiver is looked up on entry and kept for the later calls.
 */
#include "game/player/SuperAttackBehaviour.h"

#include "game/player/HeroAnimationEventsReciever.h"
#include "platform/animation/Animator.h"

namespace AnimationUtils {

void SuperAttackBehaviour::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    _heroAnimationEventsReciever = animator.GetComponent<Game::Player::HeroAnimationEventsReciever>();
}

void SuperAttackBehaviour::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int) {
    auto* receiver = _heroAnimationEventsReciever.Get();
    // While blending in, layer 0 still reports the outgoing state, so the flag waits until the
    // blend is done.
    if (receiver && animator.GetCurrentAnimatorStateInfo(0) == state)
        receiver->SetSuperAttackStateCurrent(true);
}

void SuperAttackBehaviour::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    if (auto* receiver = _heroAnimationEventsReciever.Get())
        receiver->SetSuperAttackStateCurrent(false);
}

} // namespace AnimationUtils
