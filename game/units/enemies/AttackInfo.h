#pragma once

#include "game/units/enemies/EntBossAnimationState.h"
#include "platform/behaviour/Shared.h"
#include "platform/runtime/Record.h"

namespace Game::Units::Enemies::Behaviors::Conditions {

// One boss attack as a tree lists it: the state to send, whether the boss resets after it, and how long it
// lasts (a tree variable or a value of its own).
struct AttackInfo {
    EntBoss::AnimationState AttackState = EntBoss::AnimationState::Unknown;
    bool NeedReset = false;
    Engine::Behaviour::SharedFloat AttackTime;

    HALVO_FIELDS(AttackInfo, HALVO_FIELD(AttackState, "AttackState"), HALVO_FIELD(NeedReset, "NeedReset"),
                 HALVO_FIELD(AttackTime, "AttackTime"))
};

} // namespace Game::Units::Enemies::Behaviors::Conditions
