#pragma once

#include "platform/engine/Object.h"
#include "platform/runtime/ScopedSubscription.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Engine {

// Weak handle to an engine object: what anything kept across frames holds. It compares equal to nullptr once
// the object is destroyed. T may be an interface implemented by a component.
template <class T> class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(T* object)
        : _pointer(object) {
        if (!object)
            return;
        Object* base = nullptr;
        if constexpr (std::derived_from<T, Object>)
            base = object;
        else
            base = dynamic_cast<Object*>(object);
        if (!base)
            throw std::logic_error("ObjectRef: the pointer is not an engine Object; hold it as a plain pointer");
        _anchor = base->anchor();
    }
    template <class U>
    requires(std::convertible_to<U*, T*> && !std::same_as<U, T>) ObjectRef(const ObjectRef<U>& other)
        : ObjectRef(static_cast<T*>(other.Get())) {}

    // The object, or nullptr once it was destroyed.
    T* Get() const { return _anchor && _anchor->object ? _pointer : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        _anchor.reset();
        _pointer = nullptr;
    }

    friend bool operator==(const ObjectRef& ref, std::nullptr_t) { return ref.Get() == nullptr; }
    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.Get() == b.Get(); }
    friend bool operator==(const ObjectRef& ref, const T* pointer) { return ref.Get() == pointer; }

private:
    T& Checked() const {
        T* object = Get();
        if (!object)
            throw std::logic_error("ObjectRef: the object was destroyed; compare the handle with nullptr first");
        return *object;
    }

    std::shared_ptr<Object::Anchor> _anchor;
    T* _pointer = nullptr;
};

// A pointer to an interface that components and plain objects alike implement: a component is held by weak handle
// (null once destroyed, as ObjectRef), anything else as the plain pointer its owner keeps alive.
template <class T> class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    InterfaceRef(T* pointer)
        : _pointer(pointer) {
        if (Object* object = dynamic_cast<Object*>(pointer)) {
            _object = object;
            _isObject = true;
        }
    }

    T* Get() const { return _isObject && !_object ? nullptr : _pointer; }
    T* operator->() const {
        T* live = Get();
        if (!live)
            throw std::logic_error("InterfaceRef: none, or its component was destroyed; test the handle first");
        return live;
    }
    explicit operator bool() const { return Get() != nullptr; }

private:
    ObjectRef<Object> _object;
    bool _isObject = false;
    T* _pointer = nullptr;
};

// The scoped form of a registry's Register…/Unregister… pair: a subscription that calls `unregister(registry)`
// when it is reset or destroyed, and nothing when the registry (an engine object, or an interface a component
// implements) was destroyed first. Register before making it.
template <class T, class F> [[nodiscard]] Runtime::ScopedSubscription ScopedSubscriptionOn(T& registry, F unregister) {
    return Runtime::ScopedSubscription([ref = ObjectRef<T>(&registry), unregister = std::move(unregister)] {
        if (T* live = ref.Get())
            unregister(*live);
    });
}

} // namespace Engine
