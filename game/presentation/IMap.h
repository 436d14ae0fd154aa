#pragma once

#include "platform/engine/Vector.h"

namespace UI::Elements {

// The full level map as the HUD facade sizes it. Implemented by the level map Map (minimap, issue M8).
class IMap {
public:
    virtual ~IMap() = default;
    // The level's width and height in world units.
    virtual void SetSize(Engine::Vector2 size) = 0;
};

} // namespace UI::Elements
