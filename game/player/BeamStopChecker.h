#pragma once

#include "game/level/BeamStopCollider.h"
#include "game/player/PlayerEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace Game::Player {

class Player;

// Stops the hero at the end of a beam: moving along the beam towards its side is blocked once both of its probes
// have lost the beam, and released only when both find it again; with one probe on the beam the last decision
// stays.
class BeamStopChecker : public Engine::Component {
public:
    HALVO_FIELDS(BeamStopChecker, HALVO_FIELD(_player, "_player"), HALVO_FIELD(_checkColliders, "_checkColliders"),
                 HALVO_FIELD(_typeMove, "_typeMove"))

protected:
    void Start() override;

private:
    void Check();

    Engine::ObjectRef<Player> _player;
    std::vector<Engine::ObjectRef<Game::Level::BeamStopCollider>> _checkColliders;
    MoveType _typeMove = MoveType::Left;
    bool _block = false;
};

} // namespace Game::Player
