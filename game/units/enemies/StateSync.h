#pragma once

#include "platform/animation/Animator.h"
#include "platform/physics2d/Rigidbody2D.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

// How enemies and bosses pass a tree's new state on to their animator and body.
namespace Game::Units::Enemies {

// Each named parameter's id into its field, looked up once; a parameter the animator lacks leaves its field as it
// was (-1). Nothing without an animator.
void ReadParameterIds(const Engine::Animator* animator,
                      std::initializer_list<std::pair<std::string_view, std::int32_t*>> parameters);
// The new state and the previous one into their animator parameters, then the "has new state" trigger; nothing
// without an animator.
void SendAnimationState(Engine::Animator* animator, std::int32_t stateIdParameter, std::int32_t lastStateIdParameter,
                        std::int32_t hasNewStateParameter, std::int32_t stateId, std::int32_t lastStateId);
// A kinematic body also stops where it is; nothing without a body.
void SetKinematic(Engine::Physics2D::Rigidbody2D* body, bool kinematic);

} // namespace Game::Units::Enemies
