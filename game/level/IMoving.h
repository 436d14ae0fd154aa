#pragma once

#include "platform/engine/Vector.h"
#include "platform/runtime/Delegate.h"

namespace Game::Platforms {

// A moving platform that something riding it can follow. Each setter replaces the action held before; an empty
// action clears it.
class IMoving {
public:
    virtual ~IMoving() = default;

    // Held for the moment before a move; movers that need no such moment keep it without calling it.
    virtual void SetBeforeUpdateAction(Runtime::Delegate<void()> action) = 0;
    // Called after every move with its displacement (new position - old position), and with (0, 0) when a leg
    // of the path is complete.
    virtual void SetAfterUpdateAction(Runtime::Delegate<void(Engine::Vector2)> action) = 0;
};

} // namespace Game::Platforms
