#pragma once

#include "core/asyncs/AsyncState.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"

#include <functional>
#include <memory>

namespace Halvo::Core::Asyncs {

// A step-by-step enumerator: each call advances one element and returns false once there is none.
using Enumerator = std::function<bool()>;

} // namespace Halvo::Core::Asyncs

namespace Halvo::Core::Asyncs::Internal {

// Advances an enumerator one element per update, never interpreting what it yields; done once it has no
// further element (at once without an enumerator). Terminating it drops the enumerator.
class AsyncStateCoroutine final : public AsyncState {
public:
    explicit AsyncStateCoroutine(Enumerator enumerator);
    // One element, then done: complete at the second update.
    explicit AsyncStateCoroutine(Engine::WaitForEndOfFrame);
    // Until the operation is done.
    explicit AsyncStateCoroutine(Engine::AsyncOperationHandle operation);
    // An engine routine runs on `host` under the engine's own waits, from the first update until it ends;
    // dropping the state stops it.
    AsyncStateCoroutine(Engine::Routine routine, Engine::ObjectRef<Engine::Component> host);

    void Update() override;
    void Terminate() override { _enumerator.reset(); }

private:
    // Shared so that an element that terminates the chain does not destroy the enumerator it runs in.
    std::shared_ptr<Enumerator> _enumerator;
};

} // namespace Halvo::Core::Asyncs::Internal
