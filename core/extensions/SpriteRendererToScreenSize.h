#pragma once

#include "platform/engine/Component.h"

namespace Halvo::Core {

// Stretches every sprite in its hierarchy (active objects only) to fill the main camera's view, once, on Start.
// Needs a main camera and a sprite on each renderer; without them it throws and changes nothing.
class SpriteRendererToScreenSize final : public Engine::Component {
public:
    void ResizeSpriteToScreen();

protected:
    void Start() override;
};

} // namespace Halvo::Core
