#pragma once

#include "platform/animation/AnimatorStateInfo.h"
#include "platform/runtime/JsonFwd.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace Engine {

class Animator;

// Code attached to animator states. Each animator creates its own instances, one per state entry that
// lists the behaviour's registered type name, when its controller is set. The callbacks run inside the
// animator's update: enter when the layer starts playing the state (the first update of a transition into
// it, or Play), update on every animator update while the state is current or next, exit when the layer
// leaves it. The info is the state's own; an exception from a callback is logged.
class StateMachineBehaviour {
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    // Takes the settings the controller gives this instance (its "settings" object); called once, right
    // after construction. Throw on settings it can't use: the animator logs it and drops the instance.
    virtual void Configure(const Runtime::Json& /*settings*/) {}

    // Makes T creatable by controllers under `typeName`. Registering the same type again is harmless; another
    // type under a taken name throws.
    template <class T> static void Register(std::string typeName) {
        static_assert(std::derived_from<T, StateMachineBehaviour>,
                      "Register: T must derive from StateMachineBehaviour");
        Register(std::move(typeName), std::type_index(typeid(T)), [] { return std::make_unique<T>(); });
    }
    static bool IsRegistered(std::string_view typeName);
    // A configured instance; nullptr when the type name is unknown. Configure's exception propagates.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view typeName, const Runtime::Json& settings);

private:
    static void Register(std::string typeName, std::type_index type, Factory factory);
};

} // namespace Engine
