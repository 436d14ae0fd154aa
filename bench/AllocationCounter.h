#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

// Heap allocations of the whole program, counted by the replaced global operator new of AllocationCounter.cpp,
// which a benchmark program links to count.
namespace Bench {

std::size_t Allocations();

// Sets the counter `name` to the allocations since `before`, per iteration.
inline void CountAllocations(benchmark::State& state, std::size_t before, const char* name = "allocs") {
    state.counters[name] =
        benchmark::Counter(static_cast<double>(Allocations() - before), benchmark::Counter::kAvgIterations);
}

} // namespace Bench
