#pragma once

#include "core/utils/DisposeInstance.h"
#include "platform/runtime/StaticEvent.h"

#include <memory>
#include <unordered_set>

namespace Halvo::Core {

class IDisposeLocks {
public:
    virtual ~IDisposeLocks() = default;
    // A holder that keeps the lock until it is disposed.
    virtual std::shared_ptr<IDisposable> Lock() = 0;
};

// A lock counter whose locks are disposable holders: locked while any holder is outstanding.
// `lockChanged` is raised after every change of isLocked() and never otherwise; handlers see the new state.
// Holders may outlive the counter: disposing one then does nothing. Main thread only.
class DisposeLocks final : public IDisposeLocks {
public:
    DisposeLocks() = default;
    DisposeLocks(const DisposeLocks&) = delete;
    DisposeLocks& operator=(const DisposeLocks&) = delete;

    std::shared_ptr<IDisposable> Lock() override;
    // Forgets every holder; holders disposed afterwards change nothing.
    void Clear();

    bool isLocked() const { return _isLocked; }
    Runtime::StaticEvent<> lockChanged;

private:
    void QueryOnDisposed(DisposeInstance& holder);
    void UpdateLock();

    bool _isLocked = false;
    std::unordered_set<std::shared_ptr<DisposeInstance>> _queries;
    // Holders' handlers check it so that a holder disposed after the counter is gone does nothing.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Halvo::Core
