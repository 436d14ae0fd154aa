#pragma once

#include "core/asyncs/AsyncChainCore.h"
#include "core/asyncs/AsyncCommands.h"
#include "core/asyncs/AsyncStateAwait.h"
#include "core/asyncs/AsyncStateCoroutine.h"
#include "core/asyncs/AsyncStateTimer.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace Halvo::Core::Asyncs::Internal {

template <class Edition>
class BasicPlanner;

template <class T>
struct TaskResultOf {};
template <class T>
struct TaskResultOf<Engine::Task<T>> {
    using type = T;
};

template <class F, class... TArgs>
concept TaskFunction = sizeof...(TArgs) <= 3 && std::is_invocable_v<F&, TArgs&...> &&
                       requires { typename TaskResultOf<std::invoke_result_t<F&, TArgs&...>>::type; };

// A planner chain of one library edition, with its step builders. Add... appends a new step; Join... adds to
// the last queued step, or appends one when none is queued. Every builder returns the chain. Steps must be added
// in the frame the chain was obtained in: a pass that finds a chain without steps finishes it.
//
// `Edition` supplies: `unsetCallback` (what an action without callback does), `hasIndependentTimer` (whether
// AddTimeout takes an unscaled flag; then also `IndependentTimer`), `terminableAwaiters` (whether its awaiters take
// part in promise termination) and `StateAwaiter`.
template <class Edition>
class BasicAsyncChain : public AsyncChainCore {
public:
    using AsyncChainCore::AsyncChainCore;

    BasicAsyncChain& AsCutScene() {
        SetLayer(AsyncLayer::CutScene);
        return *this;
    }
    BasicAsyncChain& WithId(std::string id) {
        SetId(std::move(id));
        return *this;
    }

    // Resumes the awaiting code once the chain has finished (also after termination), one main-thread callback
    // later.
    std::shared_ptr<typename Edition::StateAwaiter> GetAwaiter() {
        return Edition::StateAwaiter::template Create<typename Edition::StateAwaiter>(shared_from_this());
    }

    BasicAsyncChain& AddEmpty() { return Add<AsyncStateEmpty>(); }
    BasicAsyncChain& AddNever() { return Add<AsyncStateNever>(); }

    // One element per pass, whatever it yields.
    BasicAsyncChain& AddCoroutine(Enumerator enumerator) { return Add<AsyncStateCoroutine>(std::move(enumerator)); }
    // Done one pass after the step starts.
    BasicAsyncChain& AddCoroutine(Engine::WaitForEndOfFrame wait) { return Add<AsyncStateCoroutine>(wait); }
    // Done in the first pass at which the operation is done.
    BasicAsyncChain& AddCoroutine(Engine::AsyncOperationHandle operation) {
        return Add<AsyncStateCoroutine>(std::move(operation));
    }
    // Runs on the planner's object under the engine's waits; done in the first pass after it ended.
    BasicAsyncChain& AddCoroutine(Engine::Routine routine) {
        return Add<AsyncStateCoroutine>(std::move(routine),
                                        Engine::ObjectRef<Engine::Component>(&BasicPlanner<Edition>::Host()));
    }

    BasicAsyncChain& AddAction(std::function<void()> action, CommandAttributes attributes = CommandAttributes::None) {
        return AddActionCommand<>(std::move(action), attributes);
    }
    template <class A1>
    BasicAsyncChain& AddAction(std::type_identity_t<std::function<void(A1)>> action, A1 a1,
                               CommandAttributes attributes = CommandAttributes::None) {
        return AddActionCommand<A1>(std::move(action), std::move(a1), attributes);
    }
    template <class A1, class A2>
    BasicAsyncChain& AddAction(std::type_identity_t<std::function<void(A1, A2)>> action, A1 a1, A2 a2,
                               CommandAttributes attributes = CommandAttributes::None) {
        return AddActionCommand<A1, A2>(std::move(action), std::move(a1), std::move(a2), attributes);
    }
    template <class A1, class A2, class A3>
    BasicAsyncChain& AddAction(std::type_identity_t<std::function<void(A1, A2, A3)>> action, A1 a1, A2 a2, A3 a3,
                               CommandAttributes attributes = CommandAttributes::None) {
        return AddActionCommand<A1, A2, A3>(std::move(action), std::move(a1), std::move(a2), std::move(a3),
                                            attributes);
    }

    // A function making the state to wait on; one that makes none is waited on for one pass.
    using StateFunction = std::function<std::shared_ptr<AsyncState>()>;
    BasicAsyncChain& AddFunc(StateFunction function) { return AddFuncCommand<>(std::move(function)); }
    BasicAsyncChain& JoinFunc(StateFunction function) { return JoinFuncCommand<>(std::move(function)); }
    template <class A1>
    BasicAsyncChain& AddFunc(std::type_identity_t<std::function<std::shared_ptr<AsyncState>(A1)>> function, A1 a1) {
        return AddFuncCommand<A1>(std::move(function), std::move(a1));
    }
    template <class A1>
    BasicAsyncChain& JoinFunc(std::type_identity_t<std::function<std::shared_ptr<AsyncState>(A1)>> function, A1 a1) {
        return JoinFuncCommand<A1>(std::move(function), std::move(a1));
    }
    template <class A1, class A2>
    BasicAsyncChain& AddFunc(std::type_identity_t<std::function<std::shared_ptr<AsyncState>(A1, A2)>> function, A1 a1,
                             A2 a2) {
        return AddFuncCommand<A1, A2>(std::move(function), std::move(a1), std::move(a2));
    }
    template <class A1, class A2>
    BasicAsyncChain& JoinFunc(std::type_identity_t<std::function<std::shared_ptr<AsyncState>(A1, A2)>> function, A1 a1,
                              A2 a2) {
        return JoinFuncCommand<A1, A2>(std::move(function), std::move(a1), std::move(a2));
    }
    template <class A1, class A2, class A3>
    BasicAsyncChain& AddFunc(std::type_identity_t<std::function<std::shared_ptr<AsyncState>(A1, A2, A3)>> function,
                             A1 a1, A2 a2, A3 a3) {
        return AddFuncCommand<A1, A2, A3>(std::move(function), std::move(a1), std::move(a2), std::move(a3));
    }

    // A function starting a platform task (with up to three arguments); done once the task finished in any way.
    template <class F, class... TArgs>
        requires TaskFunction<F, TArgs...>
    BasicAsyncChain& AddTask(F function, TArgs... args) {
        AddCommand(MakeTask(std::move(function), std::move(args)...));
        return *this;
    }
    template <class F, class... TArgs>
        requires TaskFunction<F, TArgs...>
    BasicAsyncChain& JoinTask(F function, TArgs... args) {
        JoinCommand(MakeTask(std::move(function), std::move(args)...));
        return *this;
    }

    // Scaled seconds; done in the pass in which the step starts for 0 or less.
    BasicAsyncChain& AddTimeout(float time) { return Add<AsyncStateTimer>(time); }
    BasicAsyncChain& JoinTimeout(float time) { return Join<AsyncStateTimer>(time); }
    // Unscaled seconds when `unscaled`: not slowed or stopped by the time scale.
    BasicAsyncChain& AddTimeout(float time, bool unscaled)
        requires Edition::hasIndependentTimer
    {
        if (unscaled) return Add<typename Edition::IndependentTimer>(time);
        return AddTimeout(time);
    }

    // Polled every pass until it sets IsComplete.
    BasicAsyncChain& AddAwait(AwaitCallback awaitFunc) { return Add<AsyncStateAwait<>>(std::move(awaitFunc)); }
    BasicAsyncChain& JoinAwait(AwaitCallback awaitFunc) { return Join<AsyncStateAwait<>>(std::move(awaitFunc)); }
    template <class TArgs>
    BasicAsyncChain& AddAwait(std::type_identity_t<AwaitArgsCallback<TArgs>> awaitFunc, TArgs args) {
        return Add<AsyncStateAwait<TArgs>>(std::move(awaitFunc), std::move(args));
    }

    // An engine operation (a scene load) made when the step starts; done once the operation is.
    using OperationFunction = std::function<Engine::AsyncOperationHandle()>;
    BasicAsyncChain& AddAsyncOperation(OperationFunction asyncFunc) {
        return Add<AsyncStateOperation<>>(std::move(asyncFunc));
    }
    BasicAsyncChain& JoinAsyncOperation(OperationFunction asyncFunc) {
        return Join<AsyncStateOperation<>>(std::move(asyncFunc));
    }
    template <class TArgs>
    BasicAsyncChain& AddAsyncOperation(std::type_identity_t<std::function<Engine::AsyncOperationHandle(TArgs)>> asyncFunc,
                                       TArgs args) {
        return Add<AsyncStateOperationArgs<TArgs>>(std::move(asyncFunc), std::move(args));
    }
    template <class TArgs>
    BasicAsyncChain& JoinAsyncOperation(std::type_identity_t<std::function<Engine::AsyncOperationHandle(TArgs)>> asyncFunc,
                                        TArgs args) {
        return Join<AsyncStateOperationArgs<TArgs>>(std::move(asyncFunc), std::move(args));
    }

private:
    template <class State, class... Args>
    BasicAsyncChain& Add(Args&&... args) {
        AddState(std::make_shared<State>(std::forward<Args>(args)...));
        return *this;
    }
    template <class State, class... Args>
    BasicAsyncChain& Join(Args&&... args) {
        JoinState(std::make_shared<State>(std::forward<Args>(args)...));
        return *this;
    }
    template <class... TArgs>
    BasicAsyncChain& AddActionCommand(std::function<void(TArgs...)> action, TArgs... args, CommandAttributes attributes) {
        AddCommand(std::make_shared<AsyncCommandAction<TArgs...>>(std::move(action), std::move(args)..., attributes,
                                                                  Edition::unsetCallback));
        return *this;
    }
    template <class... TArgs>
    BasicAsyncChain& AddFuncCommand(std::function<std::shared_ptr<AsyncState>(TArgs...)> function, TArgs... args) {
        AddCommand(std::make_shared<AsyncCommandFunc<TArgs...>>(std::move(function), std::move(args)...));
        return *this;
    }
    template <class... TArgs>
    BasicAsyncChain& JoinFuncCommand(std::function<std::shared_ptr<AsyncState>(TArgs...)> function, TArgs... args) {
        JoinCommand(std::make_shared<AsyncCommandFunc<TArgs...>>(std::move(function), std::move(args)...));
        return *this;
    }
    template <class F, class... TArgs>
    static std::shared_ptr<AsyncCommand> MakeTask(F function, TArgs... args) {
        using Result = typename TaskResultOf<std::invoke_result_t<F&, TArgs&...>>::type;
        return std::make_shared<AsyncCommandTask<Result, TArgs...>>(std::move(function), std::move(args)...);
    }
};

// What the planner makes: a chain that can also be moved to the Loading layer.
template <class Edition>
class BasicAsyncChainInternal final : public BasicAsyncChain<Edition> {
public:
    using BasicAsyncChain<Edition>::BasicAsyncChain;
    void SetAsLoadingLayer() { this->SetLoadingLayer(); }
};

namespace AsyncChainInternalExtensions {

// Moves a planner chain to the Loading layer, which TerminateAll leaves running. Any other chain is returned
// unchanged, and no chain gives none.
template <class Edition>
std::shared_ptr<BasicAsyncChain<Edition>> AsLoading(std::shared_ptr<BasicAsyncChain<Edition>> chain) {
    if (auto* internal = dynamic_cast<BasicAsyncChainInternal<Edition>*>(chain.get())) internal->SetAsLoadingLayer();
    return chain;
}

} // namespace AsyncChainInternalExtensions

} // namespace Halvo::Core::Asyncs::Internal
