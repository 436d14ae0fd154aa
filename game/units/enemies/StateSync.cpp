/*
 * Looks up animator parameter ids by name, pushes a state change through such ids, and switches a
 * body between kinematic and simulated. Each helper returns quietly on a null pointer, so callers
 * need no check of their own.
 */
#include "game/units/enemies/StateSync.h"

namespace Game::Units::Enemies {

void ReadParameterIds(const Engine::Animator* animator,
                      std::initializer_list<std::pair<std::string_view, std::int32_t*>> parameters) {
    if (!animator)
        return;
    for (const Engine::AnimatorControllerParameter& parameter : animator->parameters())
        for (const auto& [name, id] : parameters)
            if (parameter.name == name)
                *id = parameter.nameHash();
}

void SendAnimationState(Engine::Animator* animator, std::int32_t stateIdParameter, std::int32_t lastStateIdParameter,
                        std::int32_t hasNewStateParameter, std::int32_t stateId, std::int32_t lastStateId) {
    if (!animator)
        return;
    // Both integers go in before the trigger, so a transition it fires finds the new pair of
    // states.
    animator->SetInteger(stateIdParameter, stateId);
    animator->SetInteger(lastStateIdParameter, lastStateId);
    animator->SetTrigger(hasNewStateParameter);
}

void SetKinematic(Engine::Physics2D::Rigidbody2D* body, bool kinematic) {
    if (!body)
        return;
    body->SetIsKinematic(kinematic);
    if (kinematic) {
        // Leftover velocity would keep carrying a kinematic body along.
        body->SetVelocity({0.0f, 0.0f});
        body->SetAngularVelocity(0.0f);
    }
}

} // namespace Game::Units::Enemies
