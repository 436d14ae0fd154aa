/*
 * Ties the contents of a trigger to the player's roll block for one direction. Start, enter and
 * exit all end in Check, which derives the block from the list afresh.
 */
#pragma once

#include "game/player/ColliderList.h"
#include "game/player/PlayerEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/runtime/Record.h"

namespace Game::Player {

class Player;

// Blocks rolling to its side while nothing is in its trigger (no ground ahead).
class RollStopChecker : public Engine::Component, public Engine::Physics2D::ITriggerReceiver2D {
public:
    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Physics2D::Collider2D& other) override;

    HALVO_FIELDS(RollStopChecker, HALVO_FIELD(_player, "_player"), HALVO_FIELD(_typeMove, "_typeMove"))

protected:
    // A trigger that starts out empty gets no enter event, so the block has to be set here.
    void Start() override { Check(); }

private:
    void Check();

    Engine::ObjectRef<Player> _player;
    MoveType _typeMove = MoveType::Left;
    ColliderList _colliders;
};

} // namespace Game::Player
