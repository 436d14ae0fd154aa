#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"

namespace HalvoLighting {

// Marks the camera that draws caustic refractions; it carries nothing.
class CausticRefractionsCamera final : public Engine::Component {
public:
    HALVO_FIELDS(CausticRefractionsCamera)
};

} // namespace HalvoLighting
