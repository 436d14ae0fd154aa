#pragma once

#include "game/player/ColliderList.h"
#include "game/player/Player.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Vector.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Collision2D.h"

namespace Game::Player {

// Catches the beam (any path terrain) the airborne hero falls or moves into and keeps it until nothing is left in
// its trigger. Its box stretches upward for a frame in which the hero fell farther than the box is tall, so a fast
// fall cannot pass a beam between two steps.
class BeamChecker : public Engine::Component, public Engine::Physics2D::ITriggerReceiver2D {
public:
    void SetPlayer(Player* player) { _player = player; }

    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Physics2D::Collider2D& other) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Stretch();
    void Search(Player& player);

    Engine::ObjectRef<Player> _player;
    ColliderList _colliders;
    Engine::ObjectRef<Engine::Physics2D::Collider2D> _col;
    Engine::Vector3 _lastPosition;
    Engine::ObjectRef<Engine::Physics2D::BoxCollider2D> _checker;
    Engine::Vector2 _baseSize;
};

} // namespace Game::Player
