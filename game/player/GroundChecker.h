#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/runtime/Record.h"

namespace Game::Player {

class Player;

// Counts the solid terrain and platform colliders touching the hero's feet: Player::IsGrounded while any does;
// losing the last one also clears Player::IsLanded.
class GroundChecker : public Engine::Component, public Engine::Physics2D::ITriggerReceiver2D {
public:
    int GroundMask = 0;

    void Enable(bool enable);
    int enterCount() const { return _enterCount; }

    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Physics2D::Collider2D& other) override;

    HALVO_FIELDS(GroundChecker, HALVO_FIELD(GroundMask, "GroundMask"), HALVO_FIELD(_player, "_player"))

protected:
    void Awake() override;

private:
    bool Counts(const Engine::Physics2D::Collider2D& other) const;

    Engine::ObjectRef<Player> _player;
    Engine::ObjectRef<Engine::Physics2D::Collider2D> _collider;
    int _movementMaskLayers = 0;
    int _enterCount = 0;
};

} // namespace Game::Player
