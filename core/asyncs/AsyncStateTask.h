#pragma once

#include "core/asyncs/AsyncState.h"
#include "platform/engine/Task.h"

#include <functional>

namespace Halvo::Core::Asyncs::Internal {

// Done once the task has finished in any way; its fault is not reported here.
class AsyncStateTask final : public AsyncState {
public:
    template <class T>
    explicit AsyncStateTask(Engine::Task<T> task) : _isFinished([task] { return task.IsCompleted(); }) {}

    void Update() override { SetComplete(_isFinished()); }
    void Terminate() override {}

private:
    std::function<bool()> _isFinished;
};

} // namespace Halvo::Core::Asyncs::Internal
