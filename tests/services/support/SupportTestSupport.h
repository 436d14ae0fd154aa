#pragma once

#include "platform/engine/MainThreadContext.h"
#include "platform/engine/Task.h"

#include <chrono>
#include <thread>

namespace SupportTest {

// Drains the frame-thread queue until the task completes (the network worker posts its results there without
// waking a blocked drain); false when it is still running after the limit.
template <class T> bool Finish(const Engine::Task<T>& task, std::chrono::seconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!task.IsCompleted()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        Engine::MainThreadContext::Main().Drain();
        std::this_thread::yield();
    }
    return true;
}

} // namespace SupportTest
