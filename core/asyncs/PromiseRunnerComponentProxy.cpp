/*
 * Keeps a list of runs, each recorded with its component, function, promise and token. RunPromise
 * adds a record, and the promise's finish event removes it through PromiseInstanceOnFinish. The
 * CancelPromise overloads differ only in the test they hand to CancelWhere, which takes the
 * matching records out of the list and then cancels their tokens.
 */
#include "core/asyncs/PromiseRunnerComponentProxy.h"

#include "core/asyncs/PromiseFireAndForget.h"

#include <utility>

namespace Halvo::Core::Asyncs {

void PromiseRunnerComponentProxy::RunPromise(Engine::Component& component, const PromiseStart& func) {
    // A new token per call, so cancelling one record leaves other runs of the same function alone.
    PromiseCancellationToken token;
    auto promise = func();
    promise.WithToken(token);
    Engine::ObjectRef<PromiseRunnerComponentProxy> self(this);
    promise.finish().Subscribe([self](Asyncs::Promise<> finished) {
        if (auto* proxy = self.Get())
            proxy->PromiseInstanceOnFinish(finished);
    });
    _promises.push_back({Engine::ObjectRef<Engine::Component>(&component), promise, func, token});
    Detail::AwaitFireAndForget(
        promise, [] {}, &Detail::RaiseUnhandled);
}

void PromiseRunnerComponentProxy::RemovePromise(const Asyncs::Promise<>& promise) {
    // Going backwards keeps the remaining indices valid, since an erase shifts only the later
    // elements.
    for (auto index = _promises.size(); index-- > 0;)
        if (_promises[index].Promise == promise)
            _promises.erase(_promises.begin() + static_cast<std::ptrdiff_t>(index));
}

void PromiseRunnerComponentProxy::CancelPromise(const Engine::Component& component, const PromiseStart& func) {
    CancelWhere([&](const PromiseRunnerInfo& info) { return info.Func == func && info.Component == &component; });
}

void PromiseRunnerComponentProxy::CancelPromise(const Engine::Component& component) {
    CancelWhere([&](const PromiseRunnerInfo& info) { return info.Component == &component; });
}

void PromiseRunnerComponentProxy::CancelPromise(const PromiseStart& func) {
    CancelWhere([&](const PromiseRunnerInfo& info) { return info.Func == func; });
}

void PromiseRunnerComponentProxy::OnDestroy() {
    // Works on a copy because cancelling can finish a promise, whose handler then erases from
    // _promises during the loop.
    auto records = _promises;
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        it->CancellationToken.Cancel();
    _promises.clear();
    _promises.shrink_to_fit();
}

void PromiseRunnerComponentProxy::CancelWhere(const std::function<bool(const PromiseRunnerInfo&)>& matches) {
    // Taken out first: terminating a run resumes code that may start or cancel runs here.
    std::vector<PromiseRunnerInfo> cancelled;
    // Walking down also sets the order: matches at indices 1 and 3 are collected as 3, then 1, so
    // the newest run is cancelled first.
    for (auto index = _promises.size(); index-- > 0;) {
        if (!matches(_promises[index]))
            continue;
        cancelled.push_back(std::move(_promises[index]));
        _promises.erase(_promises.begin() + static_cast<std::ptrdiff_t>(index));
    }
    for (const auto& info : cancelled)
        info.CancellationToken.Cancel();
}

} // namespace Halvo::Core::Asyncs
