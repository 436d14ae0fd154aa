#pragma once

#include "game/player/ColliderList.h"
#include "game/player/PlayerEnums.h"
#include "game/sources/utilites/GameLayer.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/runtime/Record.h"

namespace Game::Player {

class Player;

// Lists the damageable targets on its attack layer inside its trigger.
class AttackChecker : public Engine::Component, public Engine::Physics2D::ITriggerReceiver2D {
public:
    // In an attack chain any target counts; otherwise one whose bounds come within Player::AutoAttackDistance of
    // the hero horizontally.
    AttackType CheckAutoAttack(bool afterAttack) const;
    AttackType CheckAttack(bool afterAttack) const;
    ColliderList& GetTargets() { return _cols; }

    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Physics2D::Collider2D& other) override;

    HALVO_FIELDS(AttackChecker, HALVO_FIELD(_attackLayer, "_attackLayer"), HALVO_FIELD(_player, "_player"))

private:
    Assets::Sources::Game::Utilites::GameLayer _attackLayer = Assets::Sources::Game::Utilites::GameLayer::Enemies;
    Engine::ObjectRef<Player> _player;
    ColliderList _cols;
};

} // namespace Game::Player
