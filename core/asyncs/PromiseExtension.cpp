#include "core/asyncs/PromiseExtension.h"

#include "core/asyncs/PromiseAllHandler.h"
#include "core/asyncs/PromiseAnyHandler.h"
#include "core/asyncs/PromiseRunnerComponentProxy.h"

#include <memory>
#include <stdexcept>

namespace Halvo::Core::Asyncs::PromiseExtension {

namespace {

PromiseRunnerComponent& Runner(Engine::SceneObject& owner) {
    return *owner.GetOrAddComponent<PromiseRunnerComponent>();
}

PromiseRunnerComponentProxy& Proxy(Engine::Component& component) {
    return *component.sceneObject().GetOrAddComponent<PromiseRunnerComponentProxy>();
}

Asyncs::Promise<PromiseStart> PromiseAnyInternal(Engine::SceneObject& owner, bool cancelPromisesOnComplete,
                                                 const std::vector<PromiseStart>& promises) {
    if (promises.empty())
        throw std::invalid_argument("PromiseAny: the list of start functions is empty; pass at least one");
    auto handler = std::make_shared<PromiseAnyHandler>(cancelPromisesOnComplete);
    auto& runner = Runner(owner);
    for (const auto& promise : promises)
        runner.Promise(promise, handler->cancellationToken,
                       [handler](const PromiseStart& sender) { handler->Complete(sender); });
    return handler->WaitComplete();
}

} // namespace

void Promise(Engine::SceneObject& owner, const PromiseStart& promise) {
    Runner(owner).Promise(promise);
}

void CancelAllPromises(Engine::SceneObject& owner) {
    Runner(owner).CancelAllPromises();
}

void Promise(Engine::Component& component, const PromiseStart& promise) {
    Proxy(component).RunPromise(component, promise);
}

void CancelPromise(Engine::Component& component, const PromiseStart& promise) {
    Proxy(component).CancelPromise(component, promise);
}

void CancelAllPromises(Engine::Component& component) {
    Proxy(component).CancelAllPromises(component);
}

Asyncs::Promise<> PromiseAll(Engine::SceneObject& owner, const std::vector<PromiseStart>& promises) {
    auto handler = std::make_shared<PromiseAllHandler>(promises);
    auto& runner = Runner(owner);
    for (const auto& promise : promises)
        runner.Promise(
            promise, nullptr, [handler](const PromiseStart& sender) { handler->Complete(sender); },
            [handler](const PromiseStart&, std::exception_ptr error) { handler->Fail(std::move(error)); });
    handler->CompleteIfNonePending();
    return handler->WaitComplete();
}

Asyncs::Promise<PromiseStart> PromiseAny(Engine::SceneObject& owner, const std::vector<PromiseStart>& promises) {
    return PromiseAnyInternal(owner, false, promises);
}

Asyncs::Promise<PromiseStart> PromiseAnyWithCancelOthers(Engine::SceneObject& owner,
                                                         const std::vector<PromiseStart>& promises) {
    return PromiseAnyInternal(owner, true, promises);
}

} // namespace Halvo::Core::Asyncs::PromiseExtension
