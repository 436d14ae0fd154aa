#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Engine {

class Routine;

namespace Detail {
struct RoutineRunner;
class RoutineScheduler;

enum class WaitKind { NextFrame, Seconds, Realtime, EndOfFrame, FixedUpdate, Until };
struct RoutineWait {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> predicate;
    bool expected = true; // WaitUntil waits for true, WaitWhile for false
};

void SuspendRoutine(RoutineRunner* runner, std::coroutine_handle<> handle, RoutineWait wait);
void RethrowWaitError(RoutineRunner* runner);
void SetCurrentFrame(RoutineRunner* runner, std::coroutine_handle<> handle);
} // namespace Detail

// What a routine can wait for (co_await inside a function returning Engine::Routine).
// Resumes in the per-frame pass of the next frame.
struct NextFrame {};
// Resumes in the first per-frame pass, on a later frame, at which scaled time reached the delay.
struct WaitForSeconds {
    double seconds;
};
// Same on real time (RealClock), unaffected by the time scale.
struct WaitForSecondsRealtime {
    double seconds;
};
// Resumes at the end of the current frame (of the next frame when awaited outside or at the end of one).
struct WaitForEndOfFrame {};
// Resumes after the next fixed step's FixedUpdate; never while the time scale is 0.
struct WaitForFixedUpdate {};
// Continues at once when the predicate already holds; otherwise checks it in each per-frame pass. A predicate
// that throws raises the error inside the routine.
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

// A frame-driven routine: a C++ coroutine run by Component::StartCoroutine. It owns its frame; co_await of
// another Routine runs that one nested and continues when it ends (its exception is rethrown here).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        Detail::RoutineRunner* runner;
        Detail::RoutineWait wait;
        bool await_ready() { return wait.kind == Detail::WaitKind::Until && wait.predicate() == wait.expected; }
        void await_suspend(std::coroutine_handle<> handle) { Detail::SuspendRoutine(runner, handle, std::move(wait)); }
        void await_resume() { Detail::RethrowWaitError(runner); }
    };

    // Owns the nested routine's frame for the time of the co_await.
    struct NestedAwaiter {
        Handle child;
        explicit NestedAwaiter(Handle handle)
            : child(handle) {}
        NestedAwaiter(NestedAwaiter&& other) noexcept
            : child(std::exchange(other.child, {})) {}
        NestedAwaiter(const NestedAwaiter&) = delete;
        NestedAwaiter& operator=(const NestedAwaiter&) = delete;
        NestedAwaiter& operator=(NestedAwaiter&&) = delete;
        ~NestedAwaiter() {
            if (child)
                child.destroy();
        }
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle parent) {
            auto& promise = child.promise();
            promise.continuation = parent;
            promise.runner = parent.promise().runner;
            Detail::SetCurrentFrame(promise.runner, child);
            return child;
        }
        void await_resume() {
            if (auto error = child.promise().error)
                std::rethrow_exception(error);
        }
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept {
            auto& promise = self.promise();
            if (!promise.continuation)
                return std::noop_coroutine();
            Detail::SetCurrentFrame(promise.runner, promise.continuation);
            return promise.continuation;
        }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        WaitAwaiter await_transform(NextFrame) { return Wait(Detail::WaitKind::NextFrame); }
        WaitAwaiter await_transform(WaitForSeconds w) { return Wait(Detail::WaitKind::Seconds, w.seconds); }
        WaitAwaiter await_transform(WaitForSecondsRealtime w) { return Wait(Detail::WaitKind::Realtime, w.seconds); }
        WaitAwaiter await_transform(WaitForEndOfFrame) { return Wait(Detail::WaitKind::EndOfFrame); }
        WaitAwaiter await_transform(WaitForFixedUpdate) { return Wait(Detail::WaitKind::FixedUpdate); }
        WaitAwaiter await_transform(WaitUntil w) { return Predicate(std::move(w.predicate), true); }
        WaitAwaiter await_transform(WaitWhile w) { return Predicate(std::move(w.predicate), false); }
        NestedAwaiter await_transform(Routine&& nested);

        Handle continuation;
        Detail::RoutineRunner* runner = nullptr;
        std::exception_ptr error;

    private:
        WaitAwaiter Wait(Detail::WaitKind kind, double seconds = 0.0) {
            Detail::RoutineWait wait;
            wait.kind = kind;
            wait.seconds = seconds;
            return {runner, std::move(wait)};
        }
        WaitAwaiter Predicate(std::function<bool()> predicate, bool expected) {
            if (!predicate)
                throw std::logic_error("WaitUntil/WaitWhile: the predicate is empty; pass a callable");
            return {runner, {Detail::WaitKind::Until, 0.0, std::move(predicate), expected}};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept
        : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(_handle); }

private:
    friend class Detail::RoutineScheduler;
    explicit Routine(Handle handle)
        : _handle(handle) {}
    void Reset() {
        if (_handle)
            _handle.destroy();
        _handle = {};
    }

    Handle _handle;
};

// Handle to a started routine, for StopCoroutine. Weak: it never keeps the routine alive.
class Coroutine {
public:
    Coroutine() = default;
    // True until the routine ended or was stopped.
    bool isRunning() const;

private:
    friend class Detail::RoutineScheduler;
    explicit Coroutine(std::weak_ptr<Detail::RoutineRunner> runner)
        : _runner(std::move(runner)) {}
    std::weak_ptr<Detail::RoutineRunner> _runner;
};

inline Routine::NestedAwaiter Routine::promise_type::await_transform(Routine&& nested) {
    if (!nested._handle)
        throw std::logic_error("co_await on an empty Routine: it was already moved or awaited");
    return NestedAwaiter(std::exchange(nested._handle, {}));
}

} // namespace Engine
