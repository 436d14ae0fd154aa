#include "core/utils/Disposables.h"

#include <algorithm>

namespace Halvo::Core {

void Disposables::AddDisposable(std::shared_ptr<IDisposable> item) {
    if (!item || std::find(_disposables.begin(), _disposables.end(), item) != _disposables.end())
        return;
    _disposables.push_back(std::move(item));
}

void Disposables::Dispose() {
    // Walk a snapshot: a member may add to this set while it is being disposed, and such a newcomer stays.
    const auto members = _disposables;
    for (const auto& member : members)
        member->Dispose();
    std::erase_if(_disposables,
                  [&](const auto& item) { return std::find(members.begin(), members.end(), item) != members.end(); });
}

} // namespace Halvo::Core
