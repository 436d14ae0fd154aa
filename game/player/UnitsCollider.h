#pragma once

#include "game/player/ColliderList.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/runtime/Record.h"

namespace Game::Player {

class Player;

// Pushes a jumping hero back from the units in its trigger that it moves toward, so it cannot land on them.
class UnitsCollider : public Engine::Component, public Engine::Physics2D::ITriggerReceiver2D {
public:
    // The horizontal push per frame, in velocity units.
    static constexpr float kPush = 20.0f;

    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override { _colliders.emplace_back(&other); }
    void OnTriggerExit2D(Engine::Physics2D::Collider2D& other) override { RemoveOne(_colliders, other); }

    HALVO_FIELDS(UnitsCollider, HALVO_FIELD(_player, "_player"))

protected:
    void LateUpdate() override;

private:
    Engine::ObjectRef<Player> _player;
    ColliderList _colliders;
};

} // namespace Game::Player
