/*
 * Takes the renderer's material once at start, then writes the player's position into it every
 * frame, skipping frames while either is missing.
 */
#include "game/presentation/effects/FogOfWar.h"

#include "platform/render/Renderer.h"

void FogOfWar::Start() {
    if (auto* renderer = GetComponent<Engine::Render::Renderer>())
        _material = renderer->material();
}

void FogOfWar::Update() {
    if (!_material || !_playerPos)
        return;
    const Engine::Vector3 position = _playerPos->position();
    _material->SetVector(PlayerPositionProperty, {position.x, position.y, position.z, 0.0f});
}
