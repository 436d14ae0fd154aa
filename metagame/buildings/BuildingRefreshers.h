#pragma once

#include "metagame/buildings/BaseBuilding.h"

#include "data/views/BaseRefreshInfo.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Metagame::Buildings {

// The view refreshers a building pushes its record to, in the order registered.
class BuildingRefreshers {
public:
    using Refresher = BaseBuilding::Refresher;

    bool empty() const { return _refreshers.empty(); }
    void Add(const Refresher& refresher) { _refreshers.push_back(refresher); }
    // Removes one matching entry.
    void Remove(const Refresher& refresher) {
        const auto found = std::find(_refreshers.begin(), _refreshers.end(), refresher);
        if (found != _refreshers.end())
            _refreshers.erase(found);
    }
    void Clear() { _refreshers.clear(); }
    void Push(const std::shared_ptr<BaseRefreshInfo>& record) const {
        // A copy: a refresher may register or unregister.
        const std::vector<Refresher> refreshers = _refreshers;
        for (const Refresher& refresher : refreshers)
            refresher(record);
    }

private:
    std::vector<Refresher> _refreshers;
};

} // namespace Metagame::Buildings
