#pragma once

#include "platform/engine/Component.h"
#include "platform/render/IImageEffect.h"

namespace HalvoPostProcess {

// Base of the post-processing components that HalvoRuntimePostProcessBuilder adds to its camera at run time.
class HalvoRuntimePostProcess : public Engine::Component, public Engine::Render::IImageEffect {
protected:
    HalvoRuntimePostProcess() = default;
};

} // namespace HalvoPostProcess
