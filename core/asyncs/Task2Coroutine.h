#pragma once

#include "platform/engine/MainThreadContext.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"

#include <exception>
#include <memory>
#include <utility>

namespace Pirrel::Asyncs {

// Turns a platform task into a frame-driven routine that ends once the task has completed successfully. A task
// that faults or is cancelled is reported as an unhandled error on the main thread, and the routine does not
// end by itself.
class Task2Coroutine : public std::enable_shared_from_this<Task2Coroutine> {
public:
    // Must be held by a shared pointer; the routine keeps it alive.
    template <class T>
    Engine::Routine Coroutine(Engine::Task<T> task) {
        return Run(shared_from_this(), std::move(task));
    }

private:
    template <class T>
    static Engine::Routine Run(std::shared_ptr<Task2Coroutine> self, Engine::Task<T> task) {
        self->_done = false;
        Await(self, std::move(task));
        while (!self->_done)
            co_await Engine::NextFrame{};
    }

    template <class T>
    static Engine::Task<> Await(std::shared_ptr<Task2Coroutine> self, Engine::Task<T> task) {
        try {
            co_await task;
        } catch (...) {
            Engine::MainThreadContext::Main().Post([error = std::current_exception()] { std::rethrow_exception(error); });
            co_return;
        }
        self->_done = true;
    }

    bool _done = false;
};

namespace CoroutinesExtension {

template <class T>
Engine::Routine AsCoroutine(Engine::Task<T> task) {
    return std::make_shared<Task2Coroutine>()->Coroutine(std::move(task));
}

} // namespace CoroutinesExtension

} // namespace Pirrel::Asyncs
