/*
 * Holds the hero on a beam and provides the beam geometry that BeamMoveState shares. SnapToBeam
 * projects the hero's sensor onto the nearest segment of the current path. BeamState takes its
 * target from that once, in Enter, and Update then pulls the hero there. It relies on the path set
 * by BeamChecker; leaving through Exit clears that path, while ExitToBeam passes it on.
 */
#include "game/player/BeamState.h"

#include "game/player/Player.h"
#include "game/player/PlayerStateId.h"
#include "game/utilites/GameLogger.h"
#include "platform/engine/Time.h"
#include "platform/terrain/TerrainPath.h"

#include <algorithm>

namespace Game::Player::PlayerStateMachine {

using Utilites::GameLogger;
using Utilites::LogLayer;

namespace {

// Clamping t keeps the result on the segment: for (6, 1) against (0, 0) to (4, 0), t is 24 / 16 =
// 1.5, cut to 1, which gives (4, 0). A segment of zero length returns its start, as the division
// would have no value.
Engine::Vector2 ClosestOnSegment(Engine::Vector2 point, Engine::Vector2 a, Engine::Vector2 b) {
    const Engine::Vector2 ab = b - a;
    const float length2 = ab.x * ab.x + ab.y * ab.y;
    if (length2 <= 0.0f)
        return a;
    const float t = std::clamp(((point.x - a.x) * ab.x + (point.y - a.y) * ab.y) / length2, 0.0f, 1.0f);
    return a + ab * t;
}

} // namespace

std::optional<BeamSnap> SnapToBeam(Player& player) {
    const Engine::Terrain::TerrainPath* path = player.GetBeamPath();
    if (!path)
        return std::nullopt;
    const Engine::Vector3 sensor = player.GetBeamPosition();
    const Engine::Vector3 origin = path->transform().position();
    const Engine::Vector2 local{sensor.x - origin.x, sensor.y - origin.y};
    const int segment = path->ClosestSegmentIndex(local);
    if (segment < 0)
        return std::nullopt;
    BeamSnap snap;
    snap.local = local;
    snap.from = path->GetLocalPoint(segment);
    // The modulo joins the last point to the first: with 4 points, segment 3 runs from point 3 to
    // point 0.
    snap.to = path->GetLocalPoint((segment + 1) % path->pointCount());
    snap.closest = ClosestOnSegment(local, snap.from, snap.to);
    snap.pathPosition = origin;
    return snap;
}

void BeamState::Enter() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Enter BeamState");
    Player& player = context();
    if (!player.IsBeam)
        player.PlaySound(PlayerSoundType::Hook);
    player.SetAnimationState(static_cast<std::int32_t>(PlayerStateId::Beam));
    player.SetRBVelocity(0.0f, 0.0f);
    player.SetKinematic(true);
    _t = 0.0f;
    const Engine::Vector3 hero = player.transform().position();
    // Without a snap the target is where the hero already is, so the pull still runs its time and
    // Ready comes true.
    _target = hero;
    if (const std::optional<BeamSnap> snap = SnapToBeam(player)) {
        const Engine::Vector3 sensor = player.GetBeamPosition();
        // Places the hero so that its sensor, not its origin, lands on the line. With the nearest
        // point at world x = 12, the hero at 11.5 and the sensor at 11.8, the target is 12 - 0.3 =
        // 11.7.
        _target = {snap->closest.x + snap->pathPosition.x + (hero.x - sensor.x),
                   snap->closest.y + snap->pathPosition.y + (hero.y - sensor.y) + player.BeamPlayerOffsetUp,
                   snap->pathPosition.z};
    }
    player.CanUseStaminaPoints = false;
    player.UpdateActionButton();
}

void BeamState::Update() {
    if (_t >= 1.0f)
        return;
    Player& player = context();
    player.Velocity = 0.0f;
    _t += player.AdjustSpeed * static_cast<float>(Engine::Time::deltaTime());
    // Starts from the current position, not from the entry point, so the pull is not linear: steps
    // with _t at 0.25 and then 0.5 leave 0.75 and then 0.375 of the distance.
    player.transform().SetPosition(Engine::Vector3::Lerp(player.transform().position(), _target, _t));
    if (_t >= 1.0f)
        player.IsBeam = true;
}

void BeamState::Exit() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Exit BeamState");
    Player& player = context();
    player.SetRBVelocity(0.0f, 0.0f);
    player.SetKinematic(false);
    // BeamChecker remembers the collider it caught, so it does not hand over the same beam again
    // until its trigger has emptied or it has caught another.
    player.IsInBeamTrigger = false;
    player.SetBeamPath(nullptr);
    player.TryUse = false;
    player.CanUseStaminaPoints = true;
    player.IsBeam = false;
}

// The body is released only for the handover; BeamMoveState::Enter makes it kinematic and blocks
// stamina use again.
void BeamState::ExitToBeam() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Exit BeamState");
    Player& player = context();
    player.SetRBVelocity(0.0f, 0.0f);
    player.SetKinematic(false);
    player.TryUse = false;
    player.CanUseStaminaPoints = true;
}

} // namespace Game::Player::PlayerStateMachine
