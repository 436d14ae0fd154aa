#pragma once

#include "core/utils/DisposeLocks.h"
#include "core/utils/IDisposable.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace Metagame::Offers {

// Scopes over a pool: the copies taken while a scope is open all go back to the pool, in the order they were
// taken, once the last open scope is disposed. TPool is a PrefabsPool of TFactory and T.
template <class TPool, class TFactory, class T> class PrefabsPoolCache : public Engine::Component {
public:
    // A new scope; dispose it when what it shows closes.
    std::shared_ptr<Halvo::Core::IDisposable> StartCache() {
        const auto handler = Runtime::Delegate<void()>::Bind(this, &PrefabsPoolCache::LocksOnLockChanged);
        _locks.lockChanged -= handler;
        _locks.lockChanged += handler;
        return _locks.Lock();
    }

    T* GetInstance() {
        T* instance = pool().GetInstance();
        _instances.emplace_back(instance);
        return instance;
    }

    void ReturnAll() {
        auto instances = std::move(_instances);
        _instances.clear();
        for (auto& instance : instances)
            if (T* live = instance.Get())
                pool().Return(live);
    }

    void SetParent(Engine::Transform* parent) { pool().SetParent(parent); }

    HALVO_FIELDS(PrefabsPoolCache, HALVO_FIELD(_prefabsPool, "_prefabsPool"))

private:
    TPool& pool() const {
        TPool* found = _prefabsPool.Get();
        if (!found)
            throw std::logic_error("PrefabsPoolCache: no pool; set _prefabsPool in the scene");
        return *found;
    }

    void LocksOnLockChanged() {
        if (!_locks.isLocked())
            ReturnAll();
    }

    Engine::ObjectRef<TPool> _prefabsPool;
    std::vector<Engine::ObjectRef<T>> _instances;
    Halvo::Core::DisposeLocks _locks;
};

} // namespace Metagame::Offers
