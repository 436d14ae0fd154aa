#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Collision2D.h"

#include <vector>

namespace Game::Units::Enemies::Checkers {

// The colliders touching an enemy's foot trigger.
class FootChecker : public Engine::Component, public Engine::Physics2D::ITriggerReceiver2D {
public:
    // In the order they entered; a destroyed one reads as none until it would have left.
    const std::vector<Engine::ObjectRef<Engine::Physics2D::Collider2D>>& colliders() const { return _colliders; }

    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Physics2D::Collider2D& other) override;

private:
    std::vector<Engine::ObjectRef<Engine::Physics2D::Collider2D>> _colliders;
};

} // namespace Game::Units::Enemies::Checkers
