/*
 * Runs the engine's frame as a fixed sequence of passes over one process-wide state. Tick moves
 * the phase forward and, within each pass, hands control to components, routines, hook listeners
 * and queued main-thread callbacks. The phase doubles as the reentrancy guard: Tick and Reset
 * throw unless it is Idle, and Quit postpones itself until the frame's end.
 */
#include "platform/engine/PlayerLoop.h"

#include "platform/engine/Lifecycle.h"
#include "platform/engine/MainThreadContext.h"
#include "platform/engine/Resources.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Task.h"
#include "platform/engine/Time.h"
#include "platform/runtime/ResetHooks.h"

#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

struct LoopState {
    FramePhase phase = FramePhase::Idle;
    bool quitting = false;
    bool quitRequested = false;
    std::unique_ptr<PlayerLoop::Hooks> hooks = std::make_unique<PlayerLoop::Hooks>();
};

LoopState& State() {
    static LoopState state;
    return state;
}

// Added at start-up rather than on first use: hooks run newest first, so the engine, added before any module, starts
// afresh after every module has let go of its objects; and the main-thread queue is cleared even before a first frame.
const Runtime::ResetHooks::Registration engineReset("Engine", [] {
    PlayerLoop::Reset();
    Resources::ResetForTests();
});

// Puts the loop back to idle however the frame ends.
struct FrameScope {
    // Ends the Idle phase, so from here a nested Tick throws and Quit only records a request.
    FrameScope() { State().phase = FramePhase::FixedUpdate; }
    ~FrameScope() { State().phase = FramePhase::Idle; }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;
};

} // namespace

void PlayerLoop::Tick(double unscaledDelta) {
    auto& state = State();
    if (state.phase != FramePhase::Idle)
        throw std::logic_error("PlayerLoop::Tick: called from inside a frame; the frame loop is not reentrant");
    if (state.quitting)
        return;
    using Detail::Lifecycle;
    using Detail::Pass;
    using Detail::ResumePoint;
    using Detail::RoutineScheduler;
    auto& mainThread = MainThreadContext::Main();
    auto& hooks = *state.hooks;
    // Made with the game's first frame, so that no later frame pays for the threads.
    static const bool workersStarted = (Detail::StartWorkers(), true);
    (void)workersStarted;

    Time::BeginFrame(unscaledDelta);
    FrameScope frame;
    Lifecycle::RunStarts();
    // May run zero, one or several times in a frame; the drain after the loop happens once in any
    // case.
    while (Time::BeginFixedStep()) {
        Lifecycle::Dispatch(Pass::FixedUpdate);
        hooks.onFixedUpdate.Emit();
        hooks.onFixedStep.Emit();
        RoutineScheduler::Resume(ResumePoint::FixedStep);
    }
    Time::EndFixedSteps();
    mainThread.Drain();

    state.phase = FramePhase::Update;
    // Catches the Starts that became pending during the fixed steps or the drain, before Update is
    // dispatched.
    Lifecycle::RunStarts();
    Lifecycle::Dispatch(Pass::Update);
    RoutineScheduler::Resume(ResumePoint::Update);
    hooks.onUpdate.Emit();
    mainThread.Drain();

    state.phase = FramePhase::LateUpdate;
    Lifecycle::Dispatch(Pass::LateUpdate);
    hooks.onLateUpdate.Emit();
    mainThread.Drain();

    state.phase = FramePhase::EndOfFrame;
    RoutineScheduler::Resume(ResumePoint::EndOfFrame);
    Lifecycle::ProcessDestroys();
    SceneManager::ProcessOperations();
    // Comes after the scene operations, so that components they add can join the passes for the
    // next frame too.
    Lifecycle::MergeAdded();
    if (state.quitRequested) {
        // Quit would only set the request flag again while a phase is active, so the phase goes
        // back to Idle first.
        state.phase = FramePhase::Idle;
        Quit();
    }
}

PlayerLoop::Hooks& PlayerLoop::hooks() {
    return *State().hooks;
}

FramePhase PlayerLoop::phase() {
    return State().phase;
}

void PlayerLoop::SetFocus(bool focused) {
    Detail::Lifecycle::Send(Detail::Broadcast::Focus, focused);
}

void PlayerLoop::SetPaused(bool paused) {
    Detail::Lifecycle::Send(Detail::Broadcast::Pause, paused);
}

void PlayerLoop::Quit() {
    auto& state = State();
    if (state.quitting)
        return;
    if (state.phase != FramePhase::Idle) {
        state.quitRequested = true;
        return;
    }
    Detail::Lifecycle::Send(Detail::Broadcast::Quit, true);
    // Set between the two steps: isQuitting() is still false while the quit broadcast runs and
    // true while the objects are destroyed.
    state.quitting = true;
    SceneManager::DestroyAllObjects();
}

bool PlayerLoop::isQuitting() {
    return State().quitting;
}

void PlayerLoop::Reset() {
    auto& state = State();
    if (state.phase != FramePhase::Idle)
        throw std::logic_error("PlayerLoop::Reset: called from inside a frame; reset between frames");
    Detail::RoutineScheduler::Reset();
    SceneManager::Reset();
    Detail::Lifecycle::Reset();
    Time::Reset();
    // Replaces the whole object, which drops every listener at once; a reference obtained earlier
    // from hooks() is invalid afterwards. Tick's own reference is unaffected, since Reset refuses
    // to run inside a frame.
    state.hooks = std::make_unique<Hooks>();
    state.quitting = false;
    state.quitRequested = false;
    // Last, so that callbacks queued by the steps above are dropped as well.
    MainThreadContext::Main().Clear();
}

} // namespace Engine
