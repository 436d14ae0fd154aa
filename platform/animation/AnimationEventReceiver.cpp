/*
 * Keeps one handler per event function name and runs it when an event of that name arrives.
 * Registrations end in the overload taking a Handler, which stores it behind a new shared pointer.
 * A scoped registration remembers that pointer to tell, when it ends, whether the entry is still
 * its own.
 */
#include "platform/animation/AnimationEventReceiver.h"

#include "platform/engine/ObjectRef.h"

namespace Engine {
namespace {

// An empty function has to be caught here: wrapped in the lambda it would pass the empty check in
// RegisterAnimationEvent and throw only when the event fired.
AnimationEventReceiver::Handler IgnoringTheEvent(std::function<void()> handler) {
    if (!handler)
        throw std::invalid_argument("RegisterAnimationEvent: the handler is empty; use UnregisterAnimationEvent");
    return [handler = std::move(handler)](const AnimationEvent&) { handler(); };
}

} // namespace

void AnimationEventReceiver::RegisterAnimationEvent(std::string functionName, Handler handler) {
    if (!handler)
        throw std::invalid_argument("RegisterAnimationEvent: the handler is empty; use UnregisterAnimationEvent");
    _handlers.insert_or_assign(std::move(functionName), std::make_shared<const Handler>(std::move(handler)));
}

void AnimationEventReceiver::RegisterAnimationEvent(std::string functionName, std::function<void()> handler) {
    RegisterAnimationEvent(std::move(functionName), IgnoringTheEvent(std::move(handler)));
}

void AnimationEventReceiver::UnregisterAnimationEvent(std::string_view functionName) {
    if (auto found = _handlers.find(functionName); found != _handlers.end())
        _handlers.erase(found);
}

Runtime::ScopedSubscription AnimationEventReceiver::RegisterAnimationEventScoped(std::string functionName,
                                                                                 Handler handler) {
    // Copied before the move below, as the lookup and the unsubscribing still need the name.
    std::string name = functionName;
    RegisterAnimationEvent(std::move(functionName), std::move(handler));
    // Weak, so the subscription does not keep a replaced handler alive. Once that handler is gone,
    // lock() gives null, which equals no stored handler, and the newer entry stays.
    std::weak_ptr<const Handler> registered = _handlers.find(std::string_view(name))->second;
    return ScopedSubscriptionOn(*this, [name = std::move(name), registered](AnimationEventReceiver& receiver) {
        auto found = receiver._handlers.find(std::string_view(name));
        if (found != receiver._handlers.end() && found->second == registered.lock())
            receiver._handlers.erase(found);
    });
}

Runtime::ScopedSubscription AnimationEventReceiver::RegisterAnimationEventScoped(std::string functionName,
                                                                                 std::function<void()> handler) {
    return RegisterAnimationEventScoped(std::move(functionName), IgnoringTheEvent(std::move(handler)));
}

bool AnimationEventReceiver::HandlesAnimationEvent(std::string_view functionName) const {
    return _handlers.find(functionName) != _handlers.end();
}

// An exception from the handler passes through to the caller; Animator::EventReached logs it and
// goes on to the next receiver.
bool AnimationEventReceiver::ReceiveAnimationEvent(const AnimationEvent& event) {
    auto found = _handlers.find(std::string_view(event.functionName));
    if (found == _handlers.end())
        return false;
    // Held: the handler may re-register its own name.
    const std::shared_ptr<const Handler> handler = found->second;
    (*handler)(event);
    return true;
}

} // namespace Engine
