/*
 * Gives the shared bloom the run-time base, which keeps its type apart from HalvoBloom: the
 * builder's Clean does not remove a bloom placed in the scene.
 */
#pragma once

#include "game/presentation/effects/BloomComponent.h"
#include "game/presentation/effects/HalvoRuntimePostProcess.h"
#include "platform/runtime/Record.h"

namespace HalvoPostProcess {

// The bloom as HalvoRuntimePostProcessBuilder adds it.
class HalvoRuntimeBloom : public BloomComponent<HalvoRuntimePostProcess> {
public:
    HALVO_FIELDS_DERIVED(HalvoRuntimeBloom, BloomComponent<HalvoRuntimePostProcess>)
};

} // namespace HalvoPostProcess
