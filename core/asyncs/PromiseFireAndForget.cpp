#include "core/asyncs/PromiseFireAndForget.h"

#include "platform/engine/MainThreadContext.h"

namespace Halvo::Core::Asyncs::Detail {

void RaiseUnhandled(std::exception_ptr error) {
    Engine::MainThreadContext::Main().Post([error] { std::rethrow_exception(error); });
}

} // namespace Halvo::Core::Asyncs::Detail
