/*
 * Turns count changes into layer events; the new count is already stored when CountChanged()
 * compares it with the previous one.
 */
#include "core/asyncs/ChainLayer.h"

namespace Halvo::Core::Asyncs::Internal {

void ChainLayer::ResetForTests() {
    _chainsCount = 0;
    paused = false;
    OnStart.Clear();
    OnFinish.Clear();
}

void ChainLayer::CountChanged(std::int32_t prevValue) {
    if (prevValue == 1 && _chainsCount == 0) Finish();
    if (prevValue == 0 && _chainsCount == 1) Start();
}

} // namespace Halvo::Core::Asyncs::Internal
