#pragma once

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Delegate.h"

namespace Game::Player {

class Player;

// On the hero's skeleton: runs the hero's weapon switches and footstep sounds from the named events of its
// clips ("start_attack", "end_attack", "step_fx", "move_on_rope_fx"). Events before SetEvents do nothing.
class HeroAnimationEventsReciever : public Engine::Component, public Engine::AnimationEventReceiver {
public:
    HeroAnimationEventsReciever();

    void SetEvents(Player& player);
    // Set by the behaviour on the super-attack animation state while that state is the current one.
    void SetSuperAttackStateCurrent(bool current) { _superAttackStateIsCurrent = current; }

    void start_attack();
    void end_attack();
    void step_fx();
    void move_on_rope_fx();

private:
    Engine::ObjectRef<Player> _player;
    Runtime::Delegate<void()> _startAttack;
    Runtime::Delegate<void()> _endAttack;
    Runtime::Delegate<void()> _stepFx;
    Runtime::Delegate<void()> _moveBeamFx;
    bool _superAttackStateIsCurrent = false;
};

} // namespace Game::Player
