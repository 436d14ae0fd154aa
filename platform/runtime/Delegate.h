#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Runtime {

template <class Signature>
class Delegate;

// A callable with identity, so that it can be unsubscribed by an equal one.
// Two delegates are equal when both are empty, both call the same free function, or both call the same
// member function on the same object. A delegate made from any other callable (a lambda, a functor) has an
// identity of its own: only its copies are equal to it. Copies share the callable, so copying is cheap and
// a stateful callable keeps one state for all copies.
// A delegate bound to an object does not keep the object alive: unsubscribe before the object goes.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    using Function = R (*)(Args...);

    Delegate() = default;

    // A null function pointer gives an empty delegate.
    Delegate(Function function) {
        if (function) _target = std::make_shared<FunctionTarget>(function);
    }

    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Delegate> && std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
    Delegate(F&& callable) : _target(std::make_shared<CallableTarget<std::decay_t<F>>>(std::forward<F>(callable))) {}

    // Calls `method` on `object`; `object` may point to const for const methods.
    template <class T, class M>
        requires(std::is_member_function_pointer_v<M> && std::is_invocable_r_v<R, M, T*, Args...>)
    static Delegate Bind(T* object, M method) {
        if (!object) throw std::invalid_argument("Delegate::Bind: the object is null; bind to a live object");
        if (!method) throw std::invalid_argument("Delegate::Bind: the method is null; pass a member function");
        Delegate result;
        // Stripping const keeps Bind(&x, ...) and Bind(&std::as_const(x), ...) equal; the call is checked above.
        using Object = std::remove_const_t<T>;
        result._target = std::make_shared<MemberTarget<Object, M>>(const_cast<Object*>(object), method);
        return result;
    }

    R operator()(Args... args) const {
        if (!_target) throw std::logic_error("Delegate: called while empty; check it with operator bool first");
        return _target->Invoke(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return _target != nullptr; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a._target == b._target) return true;
        return a._target && b._target && a._target->SameAs(*b._target);
    }

private:
    struct Target {
        virtual ~Target() = default;
        virtual R Invoke(Args... args) const = 0;
        virtual bool SameAs(const Target& other) const { return this == &other; }
    };

    template <class Callable, class... CallArgs>
    static R Call(Callable&& callable, CallArgs&&... args) {
        if constexpr (std::is_void_v<R>)
            std::invoke(std::forward<Callable>(callable), std::forward<CallArgs>(args)...);
        else
            return std::invoke(std::forward<Callable>(callable), std::forward<CallArgs>(args)...);
    }

    struct FunctionTarget final : Target {
        explicit FunctionTarget(Function f) : function(f) {}
        R Invoke(Args... args) const override { return function(std::forward<Args>(args)...); }
        bool SameAs(const Target& other) const override {
            auto* o = dynamic_cast<const FunctionTarget*>(&other);
            return o && o->function == function;
        }
        Function function;
    };

    template <class T, class M>
    struct MemberTarget final : Target {
        MemberTarget(T* o, M m) : object(o), method(m) {}
        R Invoke(Args... args) const override { return Call(method, object, std::forward<Args>(args)...); }
        bool SameAs(const Target& other) const override {
            auto* o = dynamic_cast<const MemberTarget*>(&other);
            return o && o->object == object && o->method == method;
        }
        T* object;
        M method;
    };

    template <class F>
    struct CallableTarget final : Target {
        template <class G>
        explicit CallableTarget(G&& g) : callable(std::forward<G>(g)) {}
        R Invoke(Args... args) const override { return Call(callable, std::forward<Args>(args)...); }
        mutable F callable;
    };

    std::shared_ptr<const Target> _target;
};

} // namespace Runtime
