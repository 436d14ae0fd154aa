#include "platform/animation/AnimationEventReceiver.h"

namespace Engine {

void AnimationEventReceiver::RegisterAnimationEvent(std::string functionName, Handler handler) {
    if (!handler)
        throw std::invalid_argument("RegisterAnimationEvent: the handler is empty; use UnregisterAnimationEvent");
    _handlers.insert_or_assign(std::move(functionName), std::move(handler));
}

void AnimationEventReceiver::RegisterAnimationEvent(std::string functionName, std::function<void()> handler) {
    if (!handler)
        throw std::invalid_argument("RegisterAnimationEvent: the handler is empty; use UnregisterAnimationEvent");
    RegisterAnimationEvent(std::move(functionName),
                           [handler = std::move(handler)](const AnimationEvent&) { handler(); });
}

void AnimationEventReceiver::UnregisterAnimationEvent(std::string_view functionName) {
    if (auto found = _handlers.find(functionName); found != _handlers.end())
        _handlers.erase(found);
}

bool AnimationEventReceiver::HandlesAnimationEvent(std::string_view functionName) const {
    return _handlers.find(functionName) != _handlers.end();
}

bool AnimationEventReceiver::ReceiveAnimationEvent(const AnimationEvent& event) {
    auto found = _handlers.find(std::string_view(event.functionName));
    if (found == _handlers.end())
        return false;
    // A copy: the handler may re-register its own name.
    Handler handler = found->second;
    handler(event);
    return true;
}

} // namespace Engine
