#pragma once

#include "data/models/OtherSavedKeys.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Metagame {

// One subscription the player holds or held.
struct SubscriptionModel {
    std::string ID;
    bool Purchased = false;
    // Tick count of a local date at midnight.
    std::int64_t LastUsedTime = 0;

    bool operator==(const SubscriptionModel&) const = default;

    HALVO_FIELDS(SubscriptionModel, HALVO_FIELD(ID, "ID"), HALVO_FIELD(Purchased, "Purchased"),
                 HALVO_FIELD(LastUsedTime, "LastUsedTime"))
};

// The saved subscription records.
struct SubscriptionsModel {
    std::vector<SubscriptionModel> SubscriptionModels;
    OtherSavedKeys otherSavedKeys;

    void Clear() { SubscriptionModels.clear(); }
    // Appends; the returned model stays valid until the list changes again.
    SubscriptionModel& Add(SubscriptionModel model);
    // The first model with the id, or null.
    SubscriptionModel* Find(const std::string& id);
    const SubscriptionModel* Find(const std::string& id) const;
    // The held ids between a start and an end line, to the engine log.
    void Log() const;

    bool operator==(const SubscriptionsModel&) const = default;

    HALVO_FIELDS(SubscriptionsModel, HALVO_FIELD(SubscriptionModels, "SubscriptionModels"))
};

HALVO_KEEP_OTHER_SAVED_KEYS(SubscriptionsModel)

} // namespace Metagame
