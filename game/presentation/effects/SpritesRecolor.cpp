/*
 * Drives the recolouring while a level is being edited. Update either runs one queued action or,
 * with the queue empty, gathers sprites and terrains for a new pass. Gathering only queues work:
 * with 25 sprites at 10 per action, one frame gathers, three recolour, and the fifth gathers
 * again.
 */
#include "game/presentation/effects/SpritesRecolor.h"

#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/terrain/TerrainPath.h"

#include <algorithm>

namespace HalvoLighting {

namespace {

// A terrain without a renderer sorts as order 0.
int SortingOrder(const Engine::Terrain::TerrainPath& terrain) {
    const auto* renderer = terrain.GetComponent<Engine::Render::Renderer>();
    return renderer ? renderer->sortingOrder() : 0;
}

} // namespace

void SpritesRecolor::Update() {
    if (!autoUpdate || Engine::Application::isPlaying() || !spritesMaterial)
        return;
    if (!_recolorTask.Ready())
        _recolorTask.Update();
    else
        StartPass();
}

void SpritesRecolor::StartPass() {
    SpriteRecolorAction::SpriteList sprites;
    // Compares the material object itself, so a sprite drawn with a copy of the material is left
    // out.
    for (auto* sprite : Engine::Object::FindObjectsOfType<Engine::Render::SpriteRenderer>())
        if (sprite->sharedMaterial() == spritesMaterial)
            sprites.emplace_back(sprite);

    std::vector<Engine::Terrain::TerrainPath*> found =
        Engine::Object::FindObjectsOfType<Engine::Terrain::TerrainPath>();
    // Highest sorting order first, as SpriteRecolorAction expects the front-most terrain at the
    // head; terrains of equal order stay in the order they were found.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto* a, const auto* b) { return SortingOrder(*a) > SortingOrder(*b); });
    SpriteRecolorAction::TerrainList terrains(found.begin(), found.end());

    _recolorTask.Init(sprites, terrains, usePivots, spritesPerUpdate);
}

} // namespace HalvoLighting
