/*
 * Keeps one count per kind of obstacle from trigger enter and exit events and works out the
 * movement answer from those counts on demand. Both events go through Counter, which picks the
 * count by layer, sensor type and player mode, so entering and leaving use the same rule.
 */
#include "game/units/enemies/MoveChecker.h"

#include "game/sources/utilites/GameLayer.h"
#include "game/sources/utilites/PhysicsUtils.h"

namespace Game::Units::Enemies::Checkers {

namespace {

using Assets::Sources::Game::Utilites::GameLayer;
using Assets::Sources::Game::Utilites::PhysicsUtils;

bool OnLayer(const Engine::Physics2D::Collider2D& collider, GameLayer layer) {
    return collider.sceneObject().layer() == PhysicsUtils::GetLayer(layer);
}

} // namespace

bool MoveChecker::CheckMove() const {
    // With trap mode on, a single trap blocks either sensor type; with it off, traps are still
    // counted but ignored.
    const bool trapsFree = !_checkTrapsMode || _trapsObstacleCount < 1;
    // One terrain or platform is enough; enemies and the player play no part here. Terrains 0,
    // platforms 1 and traps 1 give false with trap mode on and true with it off.
    if (_moveCheckerType == MoveCheckerType::CheckGround)
        return (_terrainsObstacleCount >= 1 || _platformsObstacleCount >= 1) && trapsFree;
    return _terrainsObstacleCount < 1 && _platformsObstacleCount < 1 && _enemiesObstacleCount < 1 &&
           _playerObstacleCount < 1 && trapsFree;
}

std::int32_t* MoveChecker::Counter(const Engine::Physics2D::Collider2D& other) {
    // A ground sensor ignores the trigger areas of terrains and platforms; an obstacle sensor counts them.
    const bool solidMatters = _moveCheckerType == MoveCheckerType::CheckObstacle || !other.isTrigger();
    if (OnLayer(other, GameLayer::Terrains))
        return solidMatters ? &_terrainsObstacleCount : nullptr;
    if (OnLayer(other, GameLayer::Platforms))
        return solidMatters ? &_platformsObstacleCount : nullptr;
    if (OnLayer(other, GameLayer::Enemies))
        return &_enemiesObstacleCount;
    if (OnLayer(other, GameLayer::Traps))
        return &_trapsObstacleCount;
    if (OnLayer(other, GameLayer::Player) && _checkPlayerMode)
        return &_playerObstacleCount;
    return nullptr;
}

void MoveChecker::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    // A count, not a flag: after entering two terrain colliders and leaving one, 1 remains and the
    // sensor still has terrain.
    if (std::int32_t* counter = Counter(other))
        ++*counter;
}

void MoveChecker::OnTriggerExit2D(Engine::Physics2D::Collider2D& other) {
    // Never below 0: the player may leave after player counting was switched on while it stood inside.
    if (std::int32_t* counter = Counter(other); counter && *counter > 0)
        --*counter;
}

void MoveChecker::Awake() {
    if (!_collider)
        _collider = GetComponent<Engine::Physics2D::Collider2D>();
}

void MoveChecker::OnEnable() {
    if (auto* collider = _collider.Get())
        collider->SetEnabled(true);
}

void MoveChecker::OnDisable() {
    if (auto* collider = _collider.Get())
        collider->SetEnabled(false);
}

} // namespace Game::Units::Enemies::Checkers
