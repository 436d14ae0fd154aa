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

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <utility>

namespace {
std::atomic<std::size_t> allocations{0};
} // namespace

// Counting replacements of the global allocation functions. GCC takes the free() of a block from this operator
// new for a mismatch once both are inlined, so that warning is off for them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
#pragma GCC diagnostic pop

namespace {

using Halvo::Core::Asyncs::Promise;

void CountAllocations(benchmark::State& state, std::size_t before) {
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
}

void BM_Promise(benchmark::State& state) {
    Engine::MainThreadContext::Main().BindToCurrentThread();
    int resumed = 0;
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        Promise<> promise;
        promise.GetAwaiter()->OnCompleted([&resumed] { ++resumed; });
        promise.SetResult();
    }
    CountAllocations(state, before);
    if (resumed != static_cast<int>(state.iterations()))
        state.SkipWithError("a continuation did not run");
}

void BM_CompletionSource(benchmark::State& state) {
    Engine::MainThreadContext::Main().BindToCurrentThread();
    int resumed = 0;
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        Halvo::Core::Asyncs::PromiseCompletionSource<> source;
        source.promise().GetAwaiter()->OnCompleted([&resumed] { ++resumed; });
        source.SetResult();
    }
    CountAllocations(state, before);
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
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        MinimalPromise promise;
        promise.OnCompleted([&resumed] { ++resumed; });
        promise.SetResult();
    }
    CountAllocations(state, before);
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
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        Promise<> awaited;
        Promise<> routine = AwaitOnce(awaited, resumed);
        awaited.SetResult();
        benchmark::DoNotOptimize(routine);
    }
    CountAllocations(state, before);
    if (resumed != static_cast<int>(state.iterations()))
        state.SkipWithError("a routine did not resume");
}

} // namespace

BENCHMARK(BM_Promise);
BENCHMARK(BM_CompletionSource);
BENCHMARK(BM_MinimalPromise);
BENCHMARK(BM_RoutineAwait);
