#pragma once

#include "game/player/ColliderList.h"
#include "game/player/PlayerEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/runtime/Record.h"
#include "platform/terrain/TerrainPath.h"

namespace Game::Player {

class Player;

// One of the two wall sensors of a side: reports the wall (a path terrain on the Terrains layer) it touches to the
// body when it first finds one, and the loss on every check that finds none.
class WallChecker : public Engine::Component, public Engine::Physics2D::ITriggerReceiver2D {
public:
    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Physics2D::Collider2D& other) override;

    HALVO_FIELDS(WallChecker, HALVO_FIELD(_player, "_player"), HALVO_FIELD(_moveType, "_moveType"))

private:
    void Check();

    Engine::ObjectRef<Player> _player;
    MoveType _moveType = MoveType::Left;
    ColliderList _collides;
    Engine::ObjectRef<Engine::Terrain::TerrainPath> _wall;
    bool _lastResult = false;
};

} // namespace Game::Player
