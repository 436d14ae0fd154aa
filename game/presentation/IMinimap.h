#pragma once

#include "platform/engine/Vector.h"

namespace UI::Elements {

// The minimap as the HUD facade sizes it. Implemented by Minimap (minimap, issue M8).
class IMinimap {
public:
    virtual ~IMinimap() = default;
    // The level's width and height in world units.
    virtual void SetSize(Engine::Vector2 size) = 0;
};

} // namespace UI::Elements
