/*
 * Holds the parts of tasks that do not depend on the result type: worker threads, delays,
 * continuations and the shared state's transitions. Work runs on the pool, and its outcome travels
 * back through the main-thread context. A continuation owns a suspended frame or a callback until
 * it is run, released or destroyed. Completing on the main thread runs continuations inline, while
 * other threads post them for a later drain.
 */
#include "platform/engine/Task.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/engine/RealClock.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/runtime/Log.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <thread>

namespace Engine {
namespace Detail {
namespace {

// A few threads for Task::Run, started on first use and joined at exit. Jobs left queued at exit are dropped, which
// abandons their tasks.
class WorkerPool {
public:
    static WorkerPool& Instance() {
        // What finishing jobs post through must outlive the pool.
        MainThreadContext::Main();
        static WorkerPool pool;
        return pool;
    }

    void Enqueue(std::function<void()> job) {
        {
            std::lock_guard lock(_mutex);
            _jobs.push_back(std::move(job));
        }
        _wake.notify_one();
    }

private:
    static constexpr int ThreadCount = 4;

    WorkerPool() {
        for (int i = 0; i < ThreadCount; ++i) _threads.emplace_back([this] { Work(); });
    }

    ~WorkerPool() {
        {
            std::lock_guard lock(_mutex);
            // Set under the lock so that a worker cannot test the condition, miss the change and
            // then sleep through the notification.
            _stopping = true;
        }
        _wake.notify_all();
        for (auto& thread : _threads) thread.join();
        _jobs.clear();
    }

    void Work() {
        while (true) {
            std::function<void()> job;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [&] { return _stopping || !_jobs.empty(); });
                // Tested before the queue is touched, so stopping wins over jobs still waiting.
                if (_stopping) return;
                job = std::move(_jobs.front());
                _jobs.pop_front();
            }
            // Runs outside the lock, so other workers can take jobs and this job can enqueue more.
            // An exception escaping here would terminate the process.
            job();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

// One pending delay, kept alive by the callback that checks it at each drain.
struct DelayWait {
    TaskCompletionSource<> source;
    double due = 0.0;
    CancellationRegistration registration;
};

// Posts itself again until the time is due or the task was completed by cancellation. With due at
// 10.5, a check at 10.3 posts another and one at 10.52 completes the task.
void CheckDelay(std::shared_ptr<DelayWait> wait) {
    if (wait->source.Task().IsCompleted()) return;
    if (RealClock::Now() >= wait->due) {
        wait->source.TrySetResult();
        return;
    }
    MainThreadContext::Main().Post([wait = std::move(wait)] { CheckDelay(wait); });
}

void PostContinuation(Continuation continuation) {
    // std::function needs a copyable callable and a Continuation can only be moved, hence the
    // shared holder. If the callback is dropped without running, the holder destroys the waiting
    // frame.
    auto shared = std::make_shared<Continuation>(std::move(continuation));
    PostToFrameThread([shared] { shared->Run(); });
}

} // namespace

Continuation::Continuation(Continuation&& other) noexcept
    : _frame(std::exchange(other._frame, {}))
    , _callback(std::move(other._callback)) {}

// The previous content ends up in the temporary and is destroyed with it, including any frame it
// still owned.
Continuation& Continuation::operator=(Continuation&& other) noexcept {
    Continuation moved(std::move(other));
    std::swap(_frame, moved._frame);
    std::swap(_callback, moved._callback);
    return *this;
}

Continuation::~Continuation() {
    if (_frame) _frame.destroy();
}

void Continuation::Run() {
    // Ownership is given up before resuming, because the frame may destroy itself while it runs
    // and the destructor must not destroy it again.
    if (auto frame = std::exchange(_frame, {})) {
        frame.resume();
    } else if (auto callback = std::move(_callback)) {
        callback();
    }
}

void StateBase::ThrowUnlessSucceeded() const {
    switch (Status()) {
    case TaskStatus::RanToCompletion: return;
    case TaskStatus::Faulted:
    case TaskStatus::Canceled: std::rethrow_exception(_error);
    case TaskStatus::Running: break;
    }
    throw std::logic_error("The task is still running: await it, or check IsCompleted() before reading its result");
}

bool StateBase::TrySetException(std::exception_ptr error) {
    return TryFinish(TaskStatus::Faulted, std::move(error), [] {});
}

bool StateBase::TrySetCanceled(std::exception_ptr reason) {
    // Whatever canceled the task, reading it throws a TaskCanceledException.
    std::exception_ptr error;
    // Rethrows the reason to sort it by type. A TaskCanceledException is kept as the same object,
    // a std::runtime_error("stop") becomes a TaskCanceledException with that message, and a null
    // reason gets a default one.
    try {
        if (reason) std::rethrow_exception(reason);
        error = std::make_exception_ptr(TaskCanceledException());
    } catch (const TaskCanceledException&) {
        error = reason;
    } catch (const std::exception& e) {
        error = std::make_exception_ptr(TaskCanceledException(e.what()));
    }
    return TryFinish(TaskStatus::Canceled, std::move(error), [] {});
}

// Moves from the argument only on success. On false the caller still owns the continuation and
// must run or release it.
bool StateBase::TryAddContinuation(Continuation& continuation) {
    std::lock_guard lock(_mutex);
    if (IsCompleted()) return false;
    _continuations.push_back(std::move(continuation));
    return true;
}

void StateBase::OnCompleted(std::function<void()> callback) {
    Continuation continuation(std::move(callback));
    if (!TryAddContinuation(continuation)) continuation.Run();
}

void StateBase::Abandon() {
    // Declared before the lock so that it is destroyed after unlocking: destroying frames runs the
    // destructors of their locals, which may reach other tasks or this one.
    std::vector<Continuation> dropped;
    std::lock_guard lock(_mutex);
    if (!IsCompleted()) dropped.swap(_continuations);
}

void StateBase::Dispatch(std::vector<Continuation> ready) {
    if (ready.empty()) return;
    if (MainThreadContext::Main().IsMainThread()) {
        for (auto& continuation : ready) continuation.Run();
    } else {
        for (auto& continuation : ready) PostContinuation(std::move(continuation));
    }
}

// Call only from inside a catch block, since a bare throw with no active exception terminates the
// process.
TaskStatus StatusOfCurrentException() {
    try {
        throw;
    } catch (const OperationCanceledException&) {
        return TaskStatus::Canceled;
    } catch (...) {
        return TaskStatus::Faulted;
    }
}

Task<void> Delay(std::chrono::duration<double> duration, CancellationToken token) {
    if (duration.count() < 0) throw std::invalid_argument("Task::Delay needs a duration of zero or more");
    if (token.IsCancellationRequested()) return Task<>::FromCanceled();
    auto wait = std::make_shared<DelayWait>();
    wait->due = RealClock::Now() + duration.count();
    // Captures the source rather than the wait, which holds this registration and would otherwise
    // be kept alive by its own callback.
    wait->registration = token.Register([source = wait->source] { source.TrySetCanceled(); });
    auto task = wait->source.Task();
    MainThreadContext::Main().Post([wait = std::move(wait)] { CheckDelay(wait); });
    return task;
}

void RunOnWorker(std::function<void()> job) { WorkerPool::Instance().Enqueue(std::move(job)); }

void StartWorkers() { (void)WorkerPool::Instance(); }

void PostToFrameThread(std::function<void()> callback) { MainThreadContext::Main().Post(std::move(callback)); }

void Forget(std::shared_ptr<StateBase> state) {
    // Taken first because the capture below empties the pointer. The callback then keeps the state
    // alive.
    StateBase& observed = *state;
    observed.OnCompleted([state = std::move(state)] {
        if (state->Status() != TaskStatus::Faulted) return;
        MainThreadContext::Main().Post([error = state->Error()] { Runtime::Log::Exception(error); });
    });
}

bool DrainUntilCompleted(const StateBase& state, std::chrono::milliseconds timeout) {
    auto& context = MainThreadContext::Main();
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        // Read before draining, so a post that arrives after the drain is not missed: if 7 was
        // seen and a worker makes it 8, the wait for posts past 7 has already been met. Even a
        // zero timeout drains once.
        const auto seen = context.PostCount();
        context.Drain();
        if (state.IsCompleted()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        if (context.Pending() == 0) context.WaitForPostsPast(seen, deadline);
    }
}

} // namespace Detail

void YieldAwaitable::await_suspend(std::coroutine_handle<> frame) const {
    Detail::PostContinuation(Detail::Continuation(frame));
}

} // namespace Engine
