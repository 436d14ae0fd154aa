/*
 * Finds the beam an airborne hero touches and hands its path to the player. Trigger callbacks keep
 * the collider list, while Update first adapts the box to the fall and then searches the list. The
 * beam states read the path that is set here.
 */
#include "game/player/BeamChecker.h"

#include "game/player/PhysicsController.h"
#include "game/player/Player.h"
#include "platform/terrain/TerrainPath.h"

namespace Game::Player {

void BeamChecker::Awake() {
    _checker = GetComponent<Engine::Physics2D::BoxCollider2D>();
    if (const auto* box = _checker.Get())
        _baseSize = box->size();
}

void BeamChecker::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    // Unfiltered: a collider without a path is listed as well, and while it stays inside the list
    // is not empty and the beam is not released.
    _colliders.emplace_back(&other);
}

void BeamChecker::OnTriggerExit2D(Engine::Physics2D::Collider2D& other) {
    RemoveOne(_colliders, other);
}

void BeamChecker::Update() {
    Stretch();
    if (Player* player = _player.Get())
        Search(*player);
}

void BeamChecker::Stretch() {
    const Engine::Vector3 position = transform().position();
    if (auto* box = _checker.Get(); box && box->size().y > 0.0f) {
        // The factor 1.1 adds a tenth as margin. A 0.5 high box at its base size and a fall of 1
        // give r = 2.2 and a height of 1.1; rising makes r negative and keeps the base size.
        const float r = (_lastPosition.y - position.y) * 1.1f / box->size().y;
        box->SetSize(r > 1.0f ? Engine::Vector2{_baseSize.x, r * _baseSize.y} : _baseSize);
    }
    _lastPosition = position;
}

void BeamChecker::Search(Player& player) {
    if (_colliders.empty()) {
        player.IsInBeamTrigger = false;
        player.SetBeamPath(nullptr);
        _col = nullptr;
        return;
    }
    for (const auto& ref : _colliders) {
        Engine::Physics2D::Collider2D* collider = ref.Get();
        if (!collider)
            continue;
        // Reaching the beam already caught ends the search, so its path is not set again.
        if (collider == _col.Get())
            return;
        auto* path = collider->GetComponent<Engine::Terrain::TerrainPath>();
        if (!path || player.IsGrounded || player.IsJump)
            continue;
        player.IsInBeamTrigger = true;
        player.SetBeamPath(path);
        _col = collider;
        return;
    }
}

} // namespace Game::Player
