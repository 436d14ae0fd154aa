/*
 * Runs coroutines in step with the frame. Start runs a routine at once up to its first wait;
 * SuspendRoutine, called by the co_await, notes in the runner which frame to resume and when;
 * Resume walks the runners at each resume point and steps those that Due accepts. A runner is
 * Running inside a step, Waiting between steps and Done once Kill has taken its frames, after
 * which Compact drops it from the shared list.
 */
#include "platform/engine/RoutineScheduler.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/RealClock.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <vector>

namespace Engine::Detail {

enum class RunnerState { Running, Waiting, Done };

// One started routine: its outermost frame, the innermost frame currently suspended and what it waits for.
struct RoutineRunner {
    ObjectRef<Component> owner;
    // Compared by Stop and StopAll but never dereferenced, so it identifies the owner even when
    // `owner` gives null.
    Component* ownerAddress = nullptr;
    Routine top;
    std::coroutine_handle<> current;
    RoutineWait wait;
    double until = 0.0;
    long long mark = 0; // frame or fixed step the wait counts from
    // What a predicate threw in Due, kept until the routine resumes and RethrowWaitError raises it
    // there.
    std::exception_ptr waitError;
    RunnerState state = RunnerState::Running;
    bool stopRequested = false;
};

namespace {

struct SchedulerState {
    std::vector<std::shared_ptr<RoutineRunner>> runners;
    long long fixedSteps = 0;
};

SchedulerState& TheScheduler() {
    static SchedulerState state;
    return state;
}

} // namespace

// Frees the frames. Only for a runner that is not executing.
void RoutineScheduler::Kill(RoutineRunner& runner) {
    if (runner.state == RunnerState::Done)
        return;
    // Set before the frames go: destroying them runs destructors of the routine's locals, and a
    // Stop from there then returns early, so the owner's count drops only once.
    runner.state = RunnerState::Done;
    if (auto* owner = runner.owner.Get())
        --owner->_routineCount;
    // Freed on return, after the fields below are cleared. Destroying the outermost frame also
    // destroys the nested ones, since each awaiter owns its child.
    Routine frames = std::move(runner.top);
    runner.current = {};
    runner.wait = {};
}

void RoutineScheduler::Step(RoutineRunner& runner) {
    runner.state = RunnerState::Running;
    runner.current.resume();
    // Asked of the outermost frame, because `current` may be a nested one. A nested error is
    // rethrown in its parent, so one that nobody caught ends up in this promise; it is copied out
    // before Kill frees it.
    if (runner.top._handle.done()) {
        auto error = runner.top._handle.promise().error;
        runner.state = RunnerState::Waiting; // let Kill account for it
        Kill(runner);
        if (error)
            Runtime::Log::Exception(error);
    } else if (runner.stopRequested) {
        runner.state = RunnerState::Waiting;
        Kill(runner);
    }
}

namespace {

bool Due(RoutineRunner& runner, ResumePoint point) {
    const auto& wait = runner.wait;
    switch (point) {
    case ResumePoint::FixedStep:
        // Resume raises the counter before asking: a wait begun at step 5 is due at 6, and one
        // begun during that pass has mark 6 and waits for 7.
        return wait.kind == WaitKind::FixedUpdate && TheScheduler().fixedSteps > runner.mark;
    case ResumePoint::EndOfFrame:
        return wait.kind == WaitKind::EndOfFrame && Time::frameCount() >= runner.mark;
    case ResumePoint::Update:
        break;
    }
    // Keeps a zero delay from resuming in its own frame: begun in frame 10, it is due in frame 11
    // at the earliest. Until doesn't use this and may be checked in the same frame.
    bool laterFrame = Time::frameCount() > runner.mark;
    switch (wait.kind) {
    case WaitKind::NextFrame:
        return laterFrame;
    case WaitKind::Seconds:
        return laterFrame && Time::time() >= runner.until;
    case WaitKind::Realtime:
        return laterFrame && RealClock::Now() >= runner.until;
    case WaitKind::Until:
        try {
            return wait.predicate() == wait.expected;
        } catch (...) {
            // A throwing predicate counts as due, so that the routine is stepped and receives the
            // error.
            runner.waitError = std::current_exception();
            return true;
        }
    default:
        return false;
    }
}

// Run after the walk in Resume; erasing during it would shift the indexes.
void Compact() {
    auto& runners = TheScheduler().runners;
    std::erase_if(runners, [](const auto& r) { return r->state == RunnerState::Done; });
}

} // namespace

void SuspendRoutine(RoutineRunner* runner, std::coroutine_handle<> handle, RoutineWait wait) {
    if (!runner)
        throw std::logic_error("Routine: awaited outside StartCoroutine; start it with StartCoroutine");
    runner->current = handle;
    runner->state = RunnerState::Waiting;
    runner->mark = Time::frameCount();
    switch (wait.kind) {
    case WaitKind::Seconds:
        runner->until = Time::time() + wait.seconds;
        break;
    case WaitKind::Realtime:
        runner->until = RealClock::Now() + wait.seconds;
        break;
    case WaitKind::FixedUpdate:
        runner->mark = TheScheduler().fixedSteps;
        break;
    case WaitKind::EndOfFrame: {
        auto phase = PlayerLoop::phase();
        // Awaited during Update of frame 10, the mark is 10 and the routine resumes at that
        // frame's end; awaited in the end-of-frame pass itself, the mark is 11.
        bool beforeEnd = phase != FramePhase::Idle && phase != FramePhase::EndOfFrame;
        runner->mark = Time::frameCount() + (beforeEnd ? 0 : 1);
        break;
    }
    default:
        break;
    }
    runner->wait = std::move(wait);
}

void RethrowWaitError(RoutineRunner* runner) {
    // Cleared as it is thrown, so a later wait doesn't raise it again.
    if (runner && runner->waitError)
        std::rethrow_exception(std::exchange(runner->waitError, nullptr));
}

void SetCurrentFrame(RoutineRunner* runner, std::coroutine_handle<> handle) {
    if (runner)
        runner->current = handle;
}

Coroutine RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine)
        throw std::logic_error("StartCoroutine: the routine is empty (already moved or started)");
    if (!owner.sceneObject().activeInHierarchy()) {
        Runtime::Log::Error("StartCoroutine: '" + owner.name() +
                            "' is inactive, so the routine was not started; activate the object first");
        return {};
    }
    auto runner = std::make_shared<RoutineRunner>();
    runner->owner = &owner;
    runner->ownerAddress = &owner;
    runner->top = std::move(routine);
    // Must be set before the first step, since each co_await reads the runner from the promise.
    runner->top._handle.promise().runner = runner.get();
    runner->current = runner->top._handle;
    ++owner._routineCount;
    // Listed before it runs, so a StopAll called from the routine's own body finds it.
    TheScheduler().runners.push_back(runner);
    Step(*runner);
    return Coroutine(runner);
}

void RoutineScheduler::Stop(Component& owner, const Coroutine& routine) {
    auto runner = routine._runner.lock();
    if (!runner || runner->state == RunnerState::Done)
        return;
    if (runner->ownerAddress != &owner)
        throw std::logic_error("StopCoroutine: the routine belongs to another component; stop it there");
    // An executing frame can't be destroyed, so a routine that stops itself runs on to its next
    // wait, where Step kills it.
    if (runner->state == RunnerState::Running)
        runner->stopRequested = true;
    else
        Kill(*runner);
}

void RoutineScheduler::StopAll(Component& owner) {
    if (owner._routineCount == 0)
        return;
    auto& runners = TheScheduler().runners;
    for (std::size_t i = 0; i < runners.size(); ++i) {
        // Kill may run destructors that start routines and grow the vector, hence the index and
        // the copied pointer.
        auto runner = runners[i];
        if (runner->ownerAddress != &owner || runner->state == RunnerState::Done)
            continue;
        if (runner->state == RunnerState::Running)
            runner->stopRequested = true;
        else
            Kill(*runner);
    }
}

void RoutineScheduler::Resume(ResumePoint point) {
    auto& state = TheScheduler();
    if (point == ResumePoint::FixedStep)
        ++state.fixedSteps;
    // Fixed up front: routines started during this pass already ran to their first wait in Start
    // and aren't looked at until the next pass.
    std::size_t count = state.runners.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto runner = state.runners[i];
        if (runner->state != RunnerState::Waiting)
            continue;
        // With the owner gone, the frames are freed without running the routine further.
        if (!runner->owner) {
            Kill(*runner);
            continue;
        }
        if (Due(*runner, point))
            Step(*runner);
    }
    Compact();
}

void RoutineScheduler::Reset() {
    auto& state = TheScheduler();
    // Taken out first, so destructors run by Kill see an empty list.
    auto runners = std::move(state.runners);
    state.runners.clear();
    for (auto& runner : runners)
        Kill(*runner);
    state.fixedSteps = 0;
}

} // namespace Engine::Detail

namespace Engine {

bool Coroutine::isRunning() const {
    auto runner = _runner.lock();
    // A requested stop already counts as stopped, though the frames live until the next wait.
    return runner && runner->state != Detail::RunnerState::Done && !runner->stopRequested;
}

} // namespace Engine
