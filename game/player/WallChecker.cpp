/*
 * Keeps a list of the path terrains in the trigger and turns it into the slide path that
 * PhysicsController holds for one side. Enter and exit events change the list, and Check then
 * searches it again and compares the outcome with _lastResult.
 */
#include "game/player/WallChecker.h"

#include "game/player/PhysicsController.h"
#include "game/player/Player.h"
#include "game/sources/utilites/PhysicsUtils.h"
#include "game/utilites/GameLogger.h"
#include "platform/engine/SceneObject.h"

namespace Game::Player {

using Assets::Sources::Game::Utilites::GameLayer;
using Assets::Sources::Game::Utilites::PhysicsUtils;

namespace {

bool OnTerrains(const Engine::Physics2D::Collider2D& other) {
    return other.sceneObject().layer() == PhysicsUtils::GetLayer(GameLayer::Terrains);
}

} // namespace

void WallChecker::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    if (!OnTerrains(other) || !other.GetComponent<Engine::Terrain::TerrainPath>())
        return;
    _collides.emplace_back(&other);
    Check();
}

// Tests the layer alone, so a terrain without a path, which was never listed, also leads to a
// Check.
void WallChecker::OnTriggerExit2D(Engine::Physics2D::Collider2D& other) {
    if (!OnTerrains(other))
        return;
    RemoveOne(_collides, other);
    Check();
}

void WallChecker::Check() {
    Player* player = _player.Get();
    PhysicsController* body = player ? PhysicsControllerOf(*player) : nullptr;
    _wall = nullptr;
    // The earliest entry that still exists and has a path wins; entries whose collider is gone are
    // passed over.
    for (const auto& collider : _collides)
        if (auto* path = collider ? collider->GetComponent<Engine::Terrain::TerrainPath>() : nullptr) {
            _wall = path;
            break;
        }
    if (_wall) {
        // The wall was already reported, so further contacts stay silent until a check finds none.
        if (_lastResult)
            return;
        _lastResult = true;
        if (body)
            body->SetSlideOnWallPath(_moveType, _wall.Get());
        Utilites::GameLogger::Log(Utilites::LogLayer::Player, "WallChecker true");
        return;
    }
    _lastResult = false;
    if (body)
        body->SetSlideOnWallPath(_moveType, nullptr);
    Utilites::GameLogger::Log(Utilites::LogLayer::Player, "WallChecker false");
}

} // namespace Game::Player
