#pragma once

#include "core/adapters/AnimatorPromiseSource.h"
#include "core/asyncs/Promise.h"
#include "platform/engine/Component.h"

#include <memory>
#include <vector>

namespace Halvo::Core::Asyncs {

// One per animated object: polls the pending animator waits of its object once per frame, in the late update,
// and disables itself while none is pending.
class HalvoAsyncAnimatorProxy final : public Engine::Component {
public:
    // Registers the source, enables the proxy; the promise completes when the proxy completes the source.
    Promise<> AddPromise(std::unique_ptr<AnimatorPromiseSource> promiseSource);

protected:
    void LateUpdate() override;

private:
    std::vector<std::unique_ptr<AnimatorPromiseSource>> _promiseSources;
    std::vector<std::unique_ptr<AnimatorPromiseSource>> _completePromises;
};

} // namespace Halvo::Core::Asyncs
