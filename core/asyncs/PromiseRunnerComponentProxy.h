#pragma once

#include "core/asyncs/Promise.h"
#include "core/asyncs/PromiseCancellationToken.h"
#include "core/asyncs/PromiseStartKey.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

#include <functional>
#include <vector>

namespace Halvo::Core::Asyncs {

// One component-keyed run.
struct PromiseRunnerInfo {
    Engine::ObjectRef<Engine::Component> Component; // on whose behalf the run was started
    Asyncs::Promise<> Promise;
    PromiseStart Func;
    PromiseCancellationToken CancellationToken; // this run's own
};

// Carries the component-keyed runs of one scene object (added on demand, one per object). No restart: every run
// stays listed until its promise finishes or it is cancelled; destroying the object terminates them all.
// Main thread only.
class PromiseRunnerComponentProxy final : public Engine::Component {
public:
    // Calls `func` (its error reaches the caller; nothing is recorded then), attaches a fresh token and lists the
    // run until its promise finishes. A fault goes to the main thread's unhandled-error path.
    void RunPromise(Engine::Component& component, const PromiseStart& func);
    // Removes every record of that promise.
    void RemovePromise(const Asyncs::Promise<>& promise);
    void PromiseInstanceOnFinish(const Asyncs::Promise<>& promise) { RemovePromise(promise); }

    // Remove the matching records and terminate their runs, latest first.
    void CancelPromise(const Engine::Component& component, const PromiseStart& func);
    void CancelPromise(const Engine::Component& component);
    void CancelPromise(const PromiseStart& func);
    void CancelAllPromises(const Engine::Component& component) { CancelPromise(component); }

protected:
    void OnDestroy() override;

private:
    void CancelWhere(const std::function<bool(const PromiseRunnerInfo&)>& matches);

    std::vector<PromiseRunnerInfo> _promises;
};

} // namespace Halvo::Core::Asyncs
