#pragma once

#include "platform/engine/Vector.h"

namespace UI::Elements {

// The minimap and the full level map as the HUD facade sizes them. Implemented by Minimap and Map (minimap and
// level map, issue M8).
class IMapView {
public:
    virtual ~IMapView() = default;
    // The level's width and height in world units.
    virtual void SetSize(Engine::Vector2 size) = 0;
};

} // namespace UI::Elements
