// A promise with one continuation, completed on the frame thread, against a minimal shared-state promise (one
// shared state holding a flag and a std::function). allocs counts heap allocations per promise.
//
// BM_Promise, BM_MinimalPromise: make a promise, register a continuation on its awaiter, complete it.
// BM_CompletionSource: the same through a completion source, the usual way code hands out a promise.
// BM_RoutineAwait: a promise routine awaits a pending promise, which is then completed (the routine's frame, its own
// promise and the wait included).

#include "core/asyncs/Promise.h"
#include "core/asyncs/PromiseCompletionSource.h"
#include "platform/engine/MainThreadContext.h"

#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <utility>

namespace {

using Halvo::Core::Asyncs::Promise;

void BM_Promise(benchmark::State& state) {
    Engine::MainThreadContext::Main().BindToCurrentThread();
    int resumed = 0;
    const std::size_t before = Bench::Allocations();
    for (auto _ : state) {
        Promise<> promise;
        promise.GetAwaiter()->OnCompleted([&resumed] { ++resumed; });
        promise.SetResult();
    }
    Bench::CountAllocations(state, before);
    if (resumed != static_cast<int>(state.iterations()))
        state.SkipWithError("a continuation did not run");
}

void BM_CompletionSource(benchmark::State& state) {
    Engine::MainThreadContext::Main().BindToCurrentThread();
    int resumed = 0;
    const std::size_t before = Bench::Allocations();
    for (auto _ : state) {
        Halvo::Core::Asyncs::PromiseCompletionSource<> source;
        source.promise().GetAwaiter()->OnCompleted([&resumed] { ++resumed; });
        source.SetResult();
    }
    Bench::CountAllocations(state, before);
    if (resumed != static_cast<int>(state.iterations()))
        state.SkipWithError("a continuation did not run");
}

class MinimalPromise {
public:
    void OnCompleted(std::function<void()> continuation) { _state->continuation = std::move(continuation); }
    void SetResult() const {
        _state->done = true;
        if (auto continuation = std::exchange(_state->continuation, {}))
            continuation();
    }

private:
    struct State {
        bool done = false;
        std::function<void()> continuation;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

void BM_MinimalPromise(benchmark::State& state) {
    int resumed = 0;
    const std::size_t before = Bench::Allocations();
    for (auto _ : state) {
        MinimalPromise promise;
        promise.OnCompleted([&resumed] { ++resumed; });
        promise.SetResult();
    }
    Bench::CountAllocations(state, before);
    if (resumed != static_cast<int>(state.iterations()))
        state.SkipWithError("a continuation did not run");
}

Promise<> AwaitOnce(Promise<> awaited, int& resumed) {
    co_await std::move(awaited);
    ++resumed;
}

void BM_RoutineAwait(benchmark::State& state) {
    Engine::MainThreadContext::Main().BindToCurrentThread();
    int resumed = 0;
    const std::size_t before = Bench::Allocations();
    for (auto _ : state) {
        Promise<> awaited;
        Promise<> routine = AwaitOnce(awaited, resumed);
        awaited.SetResult();
        benchmark::DoNotOptimize(routine);
    }
    Bench::CountAllocations(state, before);
    if (resumed != static_cast<int>(state.iterations()))
        state.SkipWithError("a routine did not resume");
}

} // namespace

BENCHMARK(BM_Promise);
BENCHMARK(BM_CompletionSource);
BENCHMARK(BM_MinimalPromise);
BENCHMARK(BM_RoutineAwait);
