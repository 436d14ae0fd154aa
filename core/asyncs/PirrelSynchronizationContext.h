#pragma once

#include "core/asyncs/ManualResetSignal.h"
#include "core/asyncs/PromiseSynchronizationContext.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

#include <any>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace Halvo::Core::Asyncs {

class SynchronizationContextComponent;

namespace Internal {

// One queued callback; a sent one carries the signal its sender waits on.
struct WorkRequest {
    SendOrPostCallback _delegateCallback;
    std::any _delegateState;
    std::shared_ptr<ManualResetSignal> _waitHandle;

    // Runs the callback, then signals the sender. A sent callback's error goes to its sender; a posted one's
    // propagates.
    void Invoke() const;
    // Releases the sender, if any, with an error: the request will never run.
    void Drop() const;
};

// The queue copies of a context share; dropping it releases the senders still waiting.
struct WorkQueue {
    WorkQueue() = default;
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;
    ~WorkQueue();

    std::recursive_mutex lock;
    std::deque<WorkRequest> requests;
};

} // namespace Internal

// A main-thread work queue for worker threads: Post queues a callback, Send queues it and waits until the main
// thread has run it (inline on the main thread). Update, on the main thread, runs the requests queued before it.
// A sender is released with a std::runtime_error when its request is dropped: by Clear, or when the last context
// sharing the queue goes.
class PirrelSynchronizationContext {
public:
    // Also links this context to the persistent "PirrelSynchronizationContext" object's component, which
    // updates it every frame, unless a live component already drives another context.
    explicit PirrelSynchronizationContext(std::thread::id mainThreadId);
    ~PirrelSynchronizationContext();
    PirrelSynchronizationContext(const PirrelSynchronizationContext&) = delete;
    PirrelSynchronizationContext& operator=(const PirrelSynchronizationContext&) = delete;

    // Nothing while paused. On the main thread runs the callback before returning; elsewhere waits until the
    // main thread ran it, rethrowing its error, or until the request was dropped.
    void Send(const SendOrPostCallback& callback, const std::any& state);
    // Nothing while paused.
    void Post(SendOrPostCallback callback, std::any state);
    // A context sharing this one's queue and main thread; it drives no component.
    std::unique_ptr<PirrelSynchronizationContext> CreateCopy() const;

    // Main thread: runs, under the queue lock, as many requests as were queued when it began, oldest first.
    // Those queued meanwhile wait for the next Update. A posted callback's error propagates, leaving the rest
    // queued. Nothing while paused.
    void Update();
    // Queued requests stay queued while paused; new ones are refused.
    void Pause() { _paused = true; }
    void Resume() { _paused = false; }
    // Drops every queued request, releasing their senders.
    void Clear();

protected:
    // Each library edition keeps its own live component, so editions never drive each other's contexts.
    using ComponentSlot = Engine::ObjectRef<SynchronizationContextComponent>;
    PirrelSynchronizationContext(std::thread::id mainThreadId, ComponentSlot& instance);

private:
    friend class SynchronizationContextComponent;

    PirrelSynchronizationContext(std::shared_ptr<Internal::WorkQueue> queue, std::thread::id mainThreadId);
    static ComponentSlot& Instance();
    void Enqueue(Internal::WorkRequest request);

    std::shared_ptr<Internal::WorkQueue> _asyncWorkQueue;
    std::thread::id _mainThreadId;
    std::atomic<bool> _paused = false;
    Engine::ObjectRef<SynchronizationContextComponent> _component; // the one this context linked itself to
};

// Updates its context every frame, in the per-frame pass, while both live.
class SynchronizationContextComponent final : public Engine::Component {
public:
    static constexpr const char* SynchronizationContextName = "PirrelSynchronizationContext";

    // Creates the persistent object with the component, linked to `context`, when no live one exists, and
    // returns it. A live one without a context (placed in a scene) is linked to `context` and returned;
    // otherwise returns null and the live one keeps its context.
    static SynchronizationContextComponent* Initialize(PirrelSynchronizationContext& context,
                                                       Engine::ObjectRef<SynchronizationContextComponent>& instance);

protected:
    // One placed in a scene becomes the live component of the core edition's contexts, kept across scene loads,
    // unless a live one exists: then it stays idle. The next context created is linked to it.
    void Awake() override;
    void Update() override;

private:
    friend class PirrelSynchronizationContext;

    PirrelSynchronizationContext* _context = nullptr;
};

} // namespace Halvo::Core::Asyncs
