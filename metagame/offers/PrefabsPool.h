#pragma once

#include "core/extensions/TransformExtension.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <vector>

namespace Metagame::Offers {

// Reuses copies of one view template: returned copies wait under the purgatory (which is expected to hide them) and
// are handed out again oldest first. The pool never activates, deactivates or destroys a copy. TFactory is a
// PrefabsFactory of T.
template <class TFactory, class T> class PrefabsPool : public Engine::Component {
public:
    // The oldest returned copy, moved under the factory's parent, or else a new one from the factory.
    T* GetInstance() {
        T* instance = TakeReturned();
        if (instance) {
            instance->transform().SetParent(factory().parent(), false);
            Halvo::Core::TransformExtension::LocalIdentity(instance->transform());
        } else {
            instance = factory().Create();
        }
        OnGetInstance(instance);
        return instance;
    }

    void Return(T* instance) {
        if (!instance)
            return;
        OnReturnInstance(instance);
        _returned.emplace_back(instance);
        instance->transform().SetParent(_purgatory.Get(), false);
        Halvo::Core::TransformExtension::LocalIdentity(instance->transform());
    }

    void SetParent(Engine::Transform* parent) { factory().SetParent(parent); }

    HALVO_FIELDS(PrefabsPool, HALVO_FIELD(_factory, "_factory"), HALVO_FIELD(_capacity, "_capacity"),
                 HALVO_FIELD(_purgatory, "_purgatory"))

protected:
    // Makes `_capacity` copies, then returns them all, so that as many wait under the purgatory.
    void Awake() override {
        std::vector<T*> made;
        for (std::int32_t i = 0; i < _capacity; ++i)
            made.push_back(GetInstance());
        for (T* instance : made)
            Return(instance);
    }

    virtual void OnGetInstance(T* /*instance*/) {}
    virtual void OnReturnInstance(T* /*instance*/) {}

private:
    TFactory& factory() const {
        TFactory* found = _factory.Get();
        if (!found)
            throw std::logic_error("PrefabsPool: no factory; set _factory in the scene");
        return *found;
    }

    // Copies destroyed by others while they waited are passed over.
    T* TakeReturned() {
        while (!_returned.empty()) {
            T* instance = _returned.front().Get();
            _returned.pop_front();
            if (instance)
                return instance;
        }
        return nullptr;
    }

    Engine::ObjectRef<TFactory> _factory;
    std::int32_t _capacity = 0;
    Engine::ObjectRef<Engine::Transform> _purgatory;
    std::deque<Engine::ObjectRef<T>> _returned;
};

} // namespace Metagame::Offers
