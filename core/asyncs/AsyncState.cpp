/*
 * Wraps a state in a routine that tests its flag each frame and shares ownership of it meanwhile.
 */
#include "core/asyncs/AsyncState.h"

namespace Halvo::Core::Asyncs {

namespace {

Engine::Routine WaitUntilComplete(std::shared_ptr<AsyncState> state) {
    while (!state->isComplete())
        co_await Engine::NextFrame{};
}

} // namespace

Engine::Routine AsyncState::ToCoroutine() { return WaitUntilComplete(shared_from_this()); }

} // namespace Halvo::Core::Asyncs
