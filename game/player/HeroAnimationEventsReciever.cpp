/*
 * Maps the clips' event names to handlers in the constructor and forwards each event to a delegate
 * that SetEvents fills from the hero. The handlers test both the delegate and the hero reference,
 * so an event arriving after the hero is destroyed does nothing.
 */
#include "game/player/HeroAnimationEventsReciever.h"

#include "game/player/Player.h"

namespace Game::Player {

HeroAnimationEventsReciever::HeroAnimationEventsReciever() {
    RegisterAnimationEvent("start_attack", &HeroAnimationEventsReciever::start_attack);
    RegisterAnimationEvent("end_attack", &HeroAnimationEventsReciever::end_attack);
    RegisterAnimationEvent("step_fx", &HeroAnimationEventsReciever::step_fx);
    RegisterAnimationEvent("move_on_rope_fx", &HeroAnimationEventsReciever::move_on_rope_fx);
}

// The weapon actions are fetched once here and stored; the handlers do not ask the hero for them
// again.
void HeroAnimationEventsReciever::SetEvents(Player& player) {
    _player = &player;
    _startAttack = player.GetWeaponEnableAction();
    _endAttack = player.GetWeaponDisableAction();
    _stepFx = Runtime::Delegate<void()>::Bind(&player, &Player::PlayStepFX);
    _moveBeamFx = Runtime::Delegate<void()>::Bind(&player, &Player::PlayMoveBeamFX);
}

void HeroAnimationEventsReciever::start_attack() {
    // A start_attack of a clip still blending out must not switch the super attack's weapon on.
    const Player* player = _player.Get();
    // Outside a super attack the state flag plays no part, and ordinary attacks pass.
    if (player && player->IsSuperAttack && !_superAttackStateIsCurrent)
        return;
    if (_startAttack && player)
        _startAttack();
}

// Has no super-attack test, unlike start_attack: a switch-off from a clip still blending out goes
// through.
void HeroAnimationEventsReciever::end_attack() {
    if (_endAttack && _player)
        _endAttack();
}

void HeroAnimationEventsReciever::step_fx() {
    if (_stepFx && _player)
        _stepFx();
}

void HeroAnimationEventsReciever::move_on_rope_fx() {
    if (_moveBeamFx && _player)
        _moveBeamFx();
}

} // namespace Game::Player
