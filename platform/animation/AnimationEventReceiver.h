#pragma once

#include "platform/animation/AnimatorStateInfo.h"
#include "platform/runtime/ScopedSubscription.h"

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace Engine {

// An event placed on an animator state: when the state's normalized time crosses `time` (a fraction of the
// clip, 0 to 1), the animator calls `functionName` on the receivers of its object with these arguments.
struct AnimationEvent {
    double time = 0.0;
    std::string functionName;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0.0f;
    // Filled when the event fires: the state that raised it.
    AnimatorStateInfo animatorStateInfo;
};

// Mixed into a component that handles animation events by name. The animator calls every receiver on its
// own object that registered the event's function name, in component order.
//
//     class Hero : public Component, public AnimationEventReceiver {
//         Hero() { RegisterAnimationEvent("start_attack", &Hero::StartAttack); }
//         void StartAttack();
//     };
class AnimationEventReceiver {
public:
    using Handler = std::function<void(const AnimationEvent&)>;

    virtual ~AnimationEventReceiver() = default;

    // Replaces an earlier handler of the same name.
    void RegisterAnimationEvent(std::string functionName, Handler handler);
    void RegisterAnimationEvent(std::string functionName, std::function<void()> handler);
    // A member function of the receiving class taking nothing, the event, or its text, int or float argument.
    template <class T, class Arg> void RegisterAnimationEvent(std::string functionName, void (T::*method)(Arg));
    template <class T> void RegisterAnimationEvent(std::string functionName, void (T::*method)());
    void UnregisterAnimationEvent(std::string_view functionName);
    // Registers now and, when the subscription ends, unregisters the name unless a later registration replaced
    // this handler; nothing then when the receiver (a component) went first.
    [[nodiscard]] Runtime::ScopedSubscription RegisterAnimationEventScoped(std::string functionName, Handler handler);
    [[nodiscard]] Runtime::ScopedSubscription RegisterAnimationEventScoped(std::string functionName,
                                                                           std::function<void()> handler);

    bool HandlesAnimationEvent(std::string_view functionName) const;
    // Runs the handler registered under the event's function name; false when there is none.
    bool ReceiveAnimationEvent(const AnimationEvent& event);

private:
    template <class T> T& Self();

    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    // Shared so that a scoped registration can tell its own handler from a later one of the same name.
    std::unordered_map<std::string, std::shared_ptr<const Handler>, NameHash, std::equal_to<>> _handlers;
};

template <class T> T& AnimationEventReceiver::Self() {
    auto* self = dynamic_cast<T*>(this);
    if (!self)
        throw std::logic_error("RegisterAnimationEvent: the method's class is not this receiver's class; register "
                               "member functions of the receiving component itself");
    return *self;
}

template <class T, class Arg>
void AnimationEventReceiver::RegisterAnimationEvent(std::string functionName, void (T::*method)(Arg)) {
    using Plain = std::remove_cvref_t<Arg>;
    T* self = &Self<T>();
    Handler handler;
    if constexpr (std::same_as<Plain, AnimationEvent>)
        handler = [self, method](const AnimationEvent& e) { (self->*method)(e); };
    else if constexpr (std::same_as<Plain, std::string> || std::same_as<Plain, std::string_view>)
        handler = [self, method](const AnimationEvent& e) { (self->*method)(e.stringParameter); };
    else if constexpr (std::same_as<Plain, int>)
        handler = [self, method](const AnimationEvent& e) { (self->*method)(e.intParameter); };
    else if constexpr (std::same_as<Plain, float>)
        handler = [self, method](const AnimationEvent& e) { (self->*method)(e.floatParameter); };
    else
        static_assert(std::same_as<Plain, AnimationEvent>,
                      "RegisterAnimationEvent: the method takes nothing, the event, a string, an int or a float");
    RegisterAnimationEvent(std::move(functionName), std::move(handler));
}

template <class T> void AnimationEventReceiver::RegisterAnimationEvent(std::string functionName, void (T::*method)()) {
    T* self = &Self<T>();
    RegisterAnimationEvent(std::move(functionName), [self, method](const AnimationEvent&) { (self->*method)(); });
}

} // namespace Engine
