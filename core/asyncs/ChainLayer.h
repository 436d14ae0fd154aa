#pragma once

#include "platform/runtime/Event.h"

#include <cstdint>

namespace Halvo::Core::Asyncs::Internal {

// The chain count of one planner layer, with its pause flag. Main thread only.
class ChainLayer {
public:
    // While set, the planner skips every chain of the layer.
    bool paused = false;
    // Raised when the count goes from 0 to 1, and from 1 to 0.
    Runtime::Event<> OnStart;
    Runtime::Event<> OnFinish;

    std::int32_t chainsCount() const { return _chainsCount; }
    void Inc() { CountChanged(_chainsCount++); }
    void Dec() { CountChanged(_chainsCount--); }

    // Back to a fresh layer: no chains, not paused, no listeners. For tests.
    void ResetForTests();

private:
    void Start() { OnStart.Raise(); }
    void Finish() { OnFinish.Raise(); }
    void CountChanged(std::int32_t prevValue);

    std::int32_t _chainsCount = 0;
};

} // namespace Halvo::Core::Asyncs::Internal
