#pragma once

#include "core/asyncs/Promise.h"
#include "core/asyncs/PromiseCompletionSource.h"
#include "platform/engine/Component.h"

namespace Halvo::Core::Asyncs {

// A promise that completes when this component is next enabled (by a script, an animation, a timeline track).
// Main thread only.
class PromiseCompleteTrigger final : public Engine::Component {
public:
    // Disables the component and returns a new pending promise. A wait still pending is terminated first, so its
    // awaiter is not left hanging.
    Promise<> Wait();

protected:
    // Completes the promise of the last Wait (again on every enabling; only the first resumes anyone). Nothing
    // before the first Wait.
    void OnEnable() override;

private:
    PromiseCompletionSource<> _completionSource{nullptr};
};

} // namespace Halvo::Core::Asyncs
