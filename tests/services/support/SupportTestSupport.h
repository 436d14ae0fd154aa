#pragma once

#include "platform/engine/Task.h"
#include "tests/common/DrainUntil.h"

namespace SupportTest {

// Runs frames until the task completes; the network worker posts its results to the frame thread.
template <class T> bool Finish(const Engine::Task<T>& task) {
    return Halvo::Testing::DrainUntil([&task] { return task.IsCompleted(); }, Halvo::Testing::ForWorker());
}

} // namespace SupportTest
