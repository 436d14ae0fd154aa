#pragma once

#include "platform/runtime/StaticEvent.h"

#include <functional>
#include <unordered_set>

namespace Halvo::Core {

template <class Key> class ILocks {
public:
    virtual ~ILocks() = default;
    virtual void Lock(const Key& key) = 0;
    virtual void UnLock(const Key& key) = 0;
};

// A lock counter whose locks are keys, compared by the key type's equality. A key is held at most once: locking a
// held key does nothing, and one UnLock releases it however often it was locked.
// `lockChanged` is raised after every change of isLocked() and never otherwise; handlers see the new state.
// Main thread only.
template <class Key, class Hash = std::hash<Key>> class Locks final : public ILocks<Key> {
public:
    Locks() = default;
    Locks(const Locks&) = delete;
    Locks& operator=(const Locks&) = delete;

    void Lock(const Key& key) override {
        if (_queries.insert(key).second)
            UpdateLock();
    }
    void UnLock(const Key& key) override {
        if (_queries.erase(key) > 0)
            UpdateLock();
    }

    bool isLocked() const { return _isLocked; }
    Runtime::StaticEvent<> lockChanged;

private:
    void UpdateLock() {
        const bool locked = !_queries.empty();
        if (locked == _isLocked)
            return;
        _isLocked = locked;
        lockChanged.Raise();
    }

    bool _isLocked = false;
    std::unordered_set<Key, Hash> _queries;
};

} // namespace Halvo::Core
