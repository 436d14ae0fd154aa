#pragma once

#include "platform/engine/Component.h"
#include "platform/render/IImageEffect.h"

namespace HalvoPostProcess {

// Base of the post-processing components placed on a camera in the scene.
class HalvoPostProcessBase : public Engine::Component, public Engine::Render::IImageEffect {
protected:
    HalvoPostProcessBase() = default;
};

} // namespace HalvoPostProcess
