/*
 * Carries callbacks from worker threads to the main thread through one locked queue. Post and Send
 * append requests, and Update, called each frame by the linked component, takes them off and runs
 * them. A context and its copies share the queue, while the pause flag and the component link
 * belong to one context alone. A request with a wait handle has to end in Invoke or Drop, since
 * its sender sleeps until one of them sets the signal.
 */
#include "core/asyncs/PirrelSynchronizationContext.h"

#include "platform/engine/SceneObject.h"

#include <stdexcept>
#include <utility>

namespace Halvo::Core::Asyncs {

namespace Internal {

void WorkRequest::Invoke() const {
    if (!_waitHandle) {
        _delegateCallback(_delegateState);
        return;
    }
    try {
        _delegateCallback(_delegateState);
    } catch (...) {
        // Captured rather than rethrown, so a failing sent callback does not end the pass: the
        // requests behind it still run.
        _waitHandle->Set(std::current_exception());
        return;
    }
    _waitHandle->Set();
}

void WorkRequest::Drop() const {
    if (_waitHandle)
        _waitHandle->Set(std::make_exception_ptr(std::runtime_error(
            "PirrelSynchronizationContext: the request was dropped before it ran (the queue was cleared or destroyed)")));
}

// Takes no lock: the last owner is gone, so no context can reach the queue. Posted requests vanish
// without being called.
WorkQueue::~WorkQueue() {
    for (const auto& request : requests) request.Drop();
}

} // namespace Internal

PirrelSynchronizationContext::PirrelSynchronizationContext(std::thread::id mainThreadId)
    : PirrelSynchronizationContext(mainThreadId, Instance()) {}

PirrelSynchronizationContext::PirrelSynchronizationContext(std::thread::id mainThreadId, ComponentSlot& instance)
    : PirrelSynchronizationContext(std::make_shared<Internal::WorkQueue>(), mainThreadId) {
    // The delegated constructor has finished by now, so the destructor still runs if Initialize
    // throws. A null result leaves this context without a component to update it.
    _component = SynchronizationContextComponent::Initialize(*this, instance);
}

PirrelSynchronizationContext::ComponentSlot& PirrelSynchronizationContext::Instance() {
    static ComponentSlot instance;
    return instance;
}

PirrelSynchronizationContext::PirrelSynchronizationContext(std::shared_ptr<Internal::WorkQueue> queue,
                                                           std::thread::id mainThreadId)
    : _asyncWorkQueue(std::move(queue)), _mainThreadId(mainThreadId) {}

PirrelSynchronizationContext::~PirrelSynchronizationContext() {
    // Unlinks only its own link. The component stays alive and idle, ready for Initialize to give
    // it to a later context.
    if (auto* component = _component.Get(); component && component->_context == this) component->_context = nullptr;
}

void PirrelSynchronizationContext::Send(const SendOrPostCallback& callback, const std::any& state) {
    if (_paused) return;
    // Waiting here would block the thread that drains the queue. Running inline means this
    // callback overtakes requests already queued.
    if (std::this_thread::get_id() == _mainThreadId) {
        callback(state);
        return;
    }
    auto signal = std::make_shared<Internal::ManualResetSignal>();
    Enqueue({callback, state, signal});
    // Touches nothing of this context from here on: it may go while the request waits.
    signal->Wait();
}

void PirrelSynchronizationContext::Post(SendOrPostCallback callback, std::any state) {
    if (_paused) return;
    Enqueue({std::move(callback), std::move(state), nullptr});
}

void PirrelSynchronizationContext::Enqueue(Internal::WorkRequest request) {
    std::lock_guard lock(_asyncWorkQueue->lock);
    _asyncWorkQueue->requests.push_back(std::move(request));
}

std::unique_ptr<PirrelSynchronizationContext> PirrelSynchronizationContext::CreateCopy() const {
    std::lock_guard lock(_asyncWorkQueue->lock);
    // The copy starts unpaused whatever this context's state, and its empty _component means its
    // destructor unlinks nothing.
    return std::unique_ptr<PirrelSynchronizationContext>(new PirrelSynchronizationContext(_asyncWorkQueue, _mainThreadId));
}

void PirrelSynchronizationContext::Update() {
    if (_paused) return;
    auto& queue = *_asyncWorkQueue;
    std::lock_guard lock(queue.lock);
    // The count is fixed up front: with 3 queued and the first posting another, 3 run and 1 stays.
    // The empty check covers a callback that calls Clear, which the recursive lock lets through.
    for (auto count = queue.requests.size(); count > 0 && !queue.requests.empty(); --count) {
        auto request = std::move(queue.requests.front());
        // Removed before it runs, so a callback that throws is not run again on the next pass.
        queue.requests.pop_front();
        request.Invoke();
    }
}

void PirrelSynchronizationContext::Clear() {
    std::deque<Internal::WorkRequest> dropped;
    {
        std::lock_guard lock(_asyncWorkQueue->lock);
        // The lock covers only the swap; senders are released and callbacks destroyed after it.
        dropped.swap(_asyncWorkQueue->requests);
    }
    for (const auto& request : dropped) request.Drop();
}

SynchronizationContextComponent* SynchronizationContextComponent::Initialize(
    PirrelSynchronizationContext& context, Engine::ObjectRef<SynchronizationContextComponent>& instance) {
    if (instance) {
        if (instance->_context) return nullptr;
        instance->_context = &context;
        return instance.Get();
    }
    auto* object = Engine::SceneObject::Create(SynchronizationContextName);
    Engine::Object::DontDestroyOnLoad(object);
    // Linked before it wakes, so that it does not take the core edition's slot as a placed one does.
    object->SetActive(false);
    auto* component = object->AddComponent<SynchronizationContextComponent>();
    if (!component) throw std::logic_error("PirrelSynchronizationContext: its component was destroyed while being created");
    component->_context = &context;
    instance = component;
    object->SetActive(true);
    return component;
}

void SynchronizationContextComponent::Awake() {
    auto& instance = PirrelSynchronizationContext::Instance();
    // A component made by Initialize already has its context here and leaves the slot to
    // Initialize.
    if (_context || instance) return;
    instance = this;
    Engine::Object::DontDestroyOnLoad(this);
}

void SynchronizationContextComponent::Update() {
    if (_context) _context->Update();
}

} // namespace Halvo::Core::Asyncs
