#pragma once

#include "core/asyncs/AsyncLayer.h"
#include "core/asyncs/AsyncState.h"
#include "platform/engine/AsyncOperation.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace Halvo::Core::Asyncs {

// The record is shared so that a callback may keep it and still see IsTerminated after its step was dropped.
using AsyncStateInfoPtr = std::shared_ptr<AsyncStateInfo>;
using AwaitCallback = std::function<void(const AsyncStateInfoPtr& info)>;
template <class TArgs>
using AwaitArgsCallback = std::function<void(TArgs args, const AsyncStateInfoPtr& info)>;

} // namespace Halvo::Core::Asyncs

namespace Halvo::Core::Asyncs::Internal {

// Polls a callback every update; done once the callback sets IsComplete of its record.
template <class... TArgs>
class AsyncStateAwait final : public AsyncState {
public:
    using Callback = std::function<void(TArgs..., const AsyncStateInfoPtr&)>;

    AsyncStateAwait(Callback awaitFunc, TArgs... args)
        : _awaitFunc(std::move(awaitFunc)), _args(std::move(args)...) {}

    void Update() override {
        _info->IsComplete = isComplete();
        std::apply([this](auto&... args) { _awaitFunc(args..., _info); }, _args);
        SetComplete(_info->IsComplete);
    }
    void Terminate() override { _info->IsTerminated = true; }

private:
    Callback _awaitFunc;
    std::tuple<TArgs...> _args;
    AsyncStateInfoPtr _info = std::make_shared<AsyncStateInfo>();
};

// Waits for an engine operation (a scene load) produced when the step starts.
template <class... TArgs>
class AsyncStateOperation final : public AsyncState {
public:
    using Function = std::function<Engine::AsyncOperationHandle(TArgs...)>;

    AsyncStateOperation(Function awaitFunc, TArgs... args)
        : _awaitFunc(std::move(awaitFunc)), _args(std::move(args)...) {}

    void Start() override {
        _asyncOperation = std::apply(_awaitFunc, _args);
        if (!_asyncOperation)
            throw std::logic_error("AddAsyncOperation: the function returned no operation; return the one to wait for");
    }
    void Update() override {
        _info->IsComplete = _asyncOperation->isDone();
        SetComplete(_info->IsComplete);
    }
    void Terminate() override { _info->IsTerminated = true; }

private:
    Function _awaitFunc;
    std::tuple<TArgs...> _args;
    AsyncStateInfoPtr _info = std::make_shared<AsyncStateInfo>();
    Engine::AsyncOperationHandle _asyncOperation;
};

template <class TArgs>
using AsyncStateOperationArgs = AsyncStateOperation<TArgs>;

} // namespace Halvo::Core::Asyncs::Internal
