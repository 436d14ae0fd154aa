#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"

#include <concepts>
#include <stdexcept>
#include <utility>

namespace Halvo::Core::Patterns {

// What an instance made by SingletonBinder<T, TArgs> is given before it is published.
template <class TArgs> class ISingletonBinderAgs {
public:
    virtual ~ISingletonBinderAgs() = default;
    virtual void SetArgs(const TArgs& e) = 0;
};

namespace Detail {

// The engine cannot copy objects, so the copy of the template is a fresh T on a new persistent object named
// like the template's object.
template <class T> T* MakeSingletonCopy(T* prototype) {
    if (!prototype)
        throw std::logic_error("SingletonBinder: the template component is missing; give the binder a live template");
    auto* object = Engine::SceneObject::Create(prototype->sceneObject().name());
    Engine::Object::DontDestroyOnLoad(object);
    return object->template AddComponent<T>();
}

} // namespace Detail

// Keeps one persistent instance per T, shared by every binder of that T, made from the template on demand and
// again once the previous one was destroyed.
template <class T, class TArgs = void> class SingletonBinder final : public Engine::Component {
public:
    explicit SingletonBinder(T* prototype, TArgs args)
        : _prototype(prototype)
        , _args(std::move(args)) {}

    T* instance() {
        if (auto* alive = _instance.Get())
            return alive;
        return CreateInstance();
    }

private:
    static_assert(std::derived_from<T, ISingletonBinderAgs<TArgs>>,
                  "SingletonBinder<T, TArgs>: T must implement ISingletonBinderAgs<TArgs>");

    T* CreateInstance() {
        T* created = Detail::MakeSingletonCopy(_prototype.Get());
        created->SetArgs(_args);
        _instance = created;
        return created;
    }

    Engine::ObjectRef<T> _prototype;
    TArgs _args;
    static inline Engine::ObjectRef<T> _instance;
};

template <class T> class SingletonBinder<T, void> final : public Engine::Component {
public:
    explicit SingletonBinder(T* prototype)
        : _prototype(prototype) {}

    T* instance() {
        if (auto* alive = _instance.Get())
            return alive;
        return CreateInstance();
    }

private:
    T* CreateInstance() {
        T* created = Detail::MakeSingletonCopy(_prototype.Get());
        _instance = created;
        return created;
    }

    Engine::ObjectRef<T> _prototype;
    static inline Engine::ObjectRef<T> _instance;
};

} // namespace Halvo::Core::Patterns
