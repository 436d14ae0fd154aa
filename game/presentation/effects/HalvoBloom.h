#pragma once

#include "game/presentation/effects/BloomComponent.h"
#include "game/presentation/effects/HalvoPostProcessBase.h"
#include "platform/runtime/Record.h"

namespace HalvoPostProcess {

// Bloom placed on a camera in the scene.
class HalvoBloom : public BloomComponent<HalvoPostProcessBase> {
public:
    HALVO_FIELDS_DERIVED(HalvoBloom, BloomComponent<HalvoPostProcessBase>)
};

} // namespace HalvoPostProcess
