/*
 * Appends, looks up and logs the subscription records held in one vector.
 */
#include "data/models/SubscriptionsModel.h"

#include "platform/runtime/Log.h"

#include <algorithm>
#include <utility>

namespace Metagame {

SubscriptionModel& SubscriptionsModel::Add(SubscriptionModel model) {
    // No check for an id already present is made here; with duplicates, Find keeps returning the
    // earlier record.
    return SubscriptionModels.emplace_back(std::move(model));
}

SubscriptionModel* SubscriptionsModel::Find(const std::string& id) {
    const auto found = std::find_if(SubscriptionModels.begin(), SubscriptionModels.end(),
                                    [&id](const SubscriptionModel& model) { return model.ID == id; });
    return found == SubscriptionModels.end() ? nullptr : &*found;
}

const SubscriptionModel* SubscriptionsModel::Find(const std::string& id) const {
    // Dropping const is sound as long as the mutable overload just searches and changes nothing.
    return const_cast<SubscriptionsModel*>(this)->Find(id);
}

void SubscriptionsModel::Log() const {
    Runtime::Log::Info("Log SubscriptionsModel start");
    for (const SubscriptionModel& model : SubscriptionModels)
        Runtime::Log::Info(model.ID);
    Runtime::Log::Info("Log SubscriptionsModel end");
}

} // namespace Metagame
