#pragma once

#include "game/player/ColliderList.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/runtime/Record.h"

namespace Game::Player {

class Player;

// Player::IsHangDrop while two or more solid colliders other than hooks are inside its trigger.
class HangDropChecker : public Engine::Component, public Engine::Physics2D::ITriggerReceiver2D {
public:
    void CheckDrop();

    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Physics2D::Collider2D& other) override;

    HALVO_FIELDS(HangDropChecker, HALVO_FIELD(_player, "_player"))

private:
    static bool Counts(const Engine::Physics2D::Collider2D& other);

    Engine::ObjectRef<Player> _player;
    ColliderList _cols;
};

} // namespace Game::Player
