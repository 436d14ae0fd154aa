#pragma once

#include "platform/engine/MainThreadContext.h"

#include <chrono>
#include <thread>

namespace NetTest {

// Drains the frame-thread queue until the condition holds; false when it still fails after the limit.
template <class Condition> bool DrainUntil(Condition condition, std::chrono::seconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        Engine::MainThreadContext::Main().Drain();
        std::this_thread::yield();
    }
    return true;
}

// Waits for the condition without draining (to see what the frame thread has not yet been told).
template <class Condition> bool SpinUntil(Condition condition, std::chrono::seconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}

} // namespace NetTest
