#pragma once

#include "platform/engine/Vector.h"

namespace UI::Metagame {

// The map camera as the UI controller moves it. Implemented by the map view's CameraScroller component; its scene
// object is what the controller activates and deactivates with the map.
class ICameraScroller {
public:
    virtual ~ICameraScroller() = default;
    // Animated scroll to the position.
    virtual void ScrollToPosition(Engine::Vector3 position) = 0;
    // Immediate jump to the position.
    virtual void SetToPosition(Engine::Vector3 position) = 0;
    // The position lies at least half a screen away on that side.
    virtual bool IsFarFromPosition(Engine::Vector3 position, bool left, bool clamp) const = 0;
};

} // namespace UI::Metagame
