#pragma once

#include "platform/engine/Routine.h"
#include "platform/runtime/Event.h"

#include <memory>

namespace Halvo::Core::Asyncs {

// Something a planner chain waits on: a timer, a poll, a task, a tween, a routine, or another chain. A state
// completes by setting its own flag in Update; the step that sees the flag raises onComplete. Main thread only.
// Shared: a chain is held by its planner and by whoever awaits it.
class AsyncState : public std::enable_shared_from_this<AsyncState> {
public:
    virtual ~AsyncState() = default;
    AsyncState(const AsyncState&) = delete;
    AsyncState& operator=(const AsyncState&) = delete;

    bool isComplete() const { return _isComplete; }
    Runtime::Event<>& onComplete() { return _onComplete; }
    Runtime::Event<>& onTerminate() { return _onTerminate; }

    virtual void Start() {}
    virtual void Update() = 0;
    virtual void Terminate() = 0;

    void ReportComplete() { _onComplete.Raise(); }
    void ReportTerminate() { _onTerminate.Raise(); }

    // A frame-driven routine that waits a frame at a time until the state is complete. It does not drive the
    // state. The state must be held by a shared pointer.
    Engine::Routine ToCoroutine();

protected:
    AsyncState() = default;
    void SetComplete(bool complete) { _isComplete = complete; }

private:
    bool _isComplete = false;
    Runtime::Event<> _onComplete;
    Runtime::Event<> _onTerminate;
};

} // namespace Halvo::Core::Asyncs
