#pragma once

#include "platform/runtime/Delegate.h"

namespace Game::Player {

// Lets effects mirror the hero's facing; the listener is told true when the hero turns to face left.
class IFlipSkeletonInfo {
public:
    using FlipAction = Runtime::Delegate<void(bool)>;

    virtual ~IFlipSkeletonInfo() = default;
    // Keeps one listener, replacing any earlier one.
    virtual void SetFlipCallback(FlipAction flipAction) = 0;
    // Tells the stored listener the current facing once.
    virtual void InitFlip() = 0;
};

} // namespace Game::Player
