/*
 * Spreads a recolouring pass over several calls. Init cuts the sprite list into a queue of
 * actions, each with its own copy of the terrain list, and every Update takes one from the front.
 * Ready turns true once the last has been taken.
 */
#include "game/presentation/effects/SpriteRecolorTask.h"

#include <utility>

namespace HalvoLighting {

void SpriteRecolorTask::Init(const SpriteRecolorAction::SpriteList& sprites,
                             const SpriteRecolorAction::TerrainList& terrains, bool usePivots, int spritesPerAction) {
    _actions.clear();
    SpriteRecolorAction::SpriteList group;
    for (const auto& sprite : sprites) {
        group.push_back(sprite);
        // The exchange leaves group empty for the next batch: 23 sprites at 10 per action give
        // batches of 10, 10 and 3.
        if (static_cast<int>(group.size()) == spritesPerAction)
            _actions.emplace_back(std::exchange(group, {}), terrains, usePivots);
    }
    if (!group.empty())
        _actions.emplace_back(std::move(group), terrains, usePivots);
}

void SpriteRecolorTask::Update() {
    if (_actions.empty())
        return;
    // Moved out before pop_front, which destroys the queue's element.
    SpriteRecolorAction action = std::move(_actions.front());
    _actions.pop_front();
    action.Execute();
}

} // namespace HalvoLighting
