/*
 * Keeps outstanding holders in a set and raises lockChanged only when that set turns empty or
 * non-empty. Lock, Clear and holder disposal each edit the set, then call UpdateLock.
 */
#include "core/utils/DisposeLocks.h"

#include <algorithm>

namespace Halvo::Core {

std::shared_ptr<IDisposable> DisposeLocks::Lock() {
    auto holder = std::make_shared<DisposeInstance>();
    holder->disposed.Subscribe([this, alive = std::weak_ptr<int>(_alive)](DisposeInstance& disposed) {
        if (alive.lock())
            QueryOnDisposed(disposed);
    });
    _queries.insert(holder);
    UpdateLock();
    return holder;
}

void DisposeLocks::Clear() {
    _queries.clear();
    UpdateLock();
}

void DisposeLocks::QueryOnDisposed(DisposeInstance& holder) {
    auto found =
        std::find_if(_queries.begin(), _queries.end(), [&](const auto& item) { return item.get() == &holder; });
    if (found != _queries.end())
        _queries.erase(found);
    UpdateLock();
}

void DisposeLocks::UpdateLock() {
    const bool locked = !_queries.empty();
    if (locked == _isLocked)
        return;
    // Stored before the event is raised, so a handler that locks or unlocks re-enters with the
    // current state.
    _isLocked = locked;
    lockChanged.Raise();
}

} // namespace Halvo::Core
