#pragma once

#include "platform/animation/Animator.h"
#include "platform/physics2d/Rigidbody2D.h"

#include <cstdint>

// How enemies and bosses pass a tree's new state on to their animator and body.
namespace Game::Units::Enemies {

// The new state and the previous one into their animator parameters, then the "has new state" trigger; nothing
// without an animator.
void SendAnimationState(Engine::Animator* animator, std::int32_t stateIdParameter, std::int32_t lastStateIdParameter,
                        std::int32_t hasNewStateParameter, std::int32_t stateId, std::int32_t lastStateId);
// A kinematic body also stops where it is; nothing without a body.
void SetKinematic(Engine::Physics2D::Rigidbody2D* body, bool kinematic);

} // namespace Game::Units::Enemies
