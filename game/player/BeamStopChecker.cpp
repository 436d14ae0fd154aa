/*
 * Blocks or frees one direction of beam movement from what two probes report, with hysteresis
 * between the two decisions.
 */
#include "game/player/BeamStopChecker.h"

#include "game/player/Player.h"

namespace Game::Player {

namespace {
constexpr int ProbeCount = 2;
}

void BeamStopChecker::Start() {
    for (const auto& probe : _checkColliders)
        if (Game::Level::BeamStopCollider* collider = probe.Get())
            collider->SetCheckAction(Runtime::Delegate<void()>::Bind(this, &BeamStopChecker::Check));
    // Settles the first state without waiting for a probe to report.
    Check();
}

void BeamStopChecker::Check() {
    int count = 0;
    for (const auto& probe : _checkColliders) {
        const Game::Level::BeamStopCollider* collider = probe.Get();
        // An unset probe counts as off the beam.
        if (collider && collider->Check() && ++count == ProbeCount)
            break;
    }
    if (_block && count == ProbeCount)
        _block = false;
    else if (!_block && count == 0)
        _block = true;
    // Sent on every check, even if the decision has not changed.
    if (Player* player = _player.Get())
        player->BlockMove(BlockMoveLayer::Beam, _typeMove, _block);
}

} // namespace Game::Player
