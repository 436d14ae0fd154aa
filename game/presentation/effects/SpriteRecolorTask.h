#pragma once

#include "game/presentation/effects/SpriteRecolorAction.h"

#include <deque>

namespace HalvoLighting {

// A recolouring pass cut into actions of a few sprites each, run one action at a time.
class SpriteRecolorTask {
public:
    // Queues the sprites in order, spritesPerAction to an action, the rest in one last smaller action; what was
    // still queued is dropped.
    void Init(const SpriteRecolorAction::SpriteList& sprites, const SpriteRecolorAction::TerrainList& terrains,
              bool usePivots, int spritesPerAction);
    // Runs the next action, if any.
    void Update();
    // True when no action is queued.
    bool Ready() const { return _actions.empty(); }

    const std::deque<SpriteRecolorAction>& actions() const { return _actions; }

private:
    std::deque<SpriteRecolorAction> _actions;
};

} // namespace HalvoLighting
