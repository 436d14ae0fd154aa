#pragma once

#include "data/models/BaseCounterInfo.h"
#include "data/models/RequirementType.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/JsonFwd.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Metagame {

class BaseRefreshInfo;

// The progress towards unlocking one profile icon or frame, plus the run-time hooks that count it and push its
// view. Only the id, the type, the count and the seen flag are saved.
class RequirementViewCounterModel {
public:
    using Counter = Runtime::Delegate<void(const BaseCounterInfo&)>;
    using SlotRefresher = Runtime::Delegate<void(const BaseRefreshInfo&)>;
    using Refresher = Runtime::Delegate<void(RequirementViewCounterModel&)>;

    RequirementViewCounterModel() = default;
    RequirementViewCounterModel(std::string id, MetagameTablesData::GameTournament::RequirementType requirementType);

    // The icon or frame row it counts for.
    std::string ID;
    MetagameTablesData::GameTournament::RequirementType RequirementType =
        MetagameTablesData::GameTournament::RequirementType::None;
    std::int32_t Count = 0;
    // The player has seen the unlocked view.
    bool Seen = false;

    // The counting rule, set by the tournament statistics when it hooks the counter: a counter with one is hooked.
    Counter CounterAction;
    SlotRefresher SlotRefreshAction;
    // Pushes the counter's view; run after every change of Count.
    Refresher RefreshAction;

    // What the sources call: the rule when one is set.
    void IncrementCounter(const BaseCounterInfo& info);
    void AddCount(std::int32_t count);
    void Refresh();

    // The saved values only.
    bool operator==(const RequirementViewCounterModel& other) const;

    HALVO_FIELDS(RequirementViewCounterModel, HALVO_FIELD(ID, "ID"), HALVO_FIELD(RequirementType, "RequirementType"),
                 HALVO_FIELD(Count, "Count"), HALVO_FIELD(Seen, "Seen"))
};

// A boxed counter saves as the counter itself; a box read back is a new counter, hooked by nobody yet.
void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<RequirementViewCounterModel>& counter);
bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<RequirementViewCounterModel>& counter, std::string& error);
// Boxed counters compare by their saved values, so a saved model equals the one read back.
bool operator==(const std::shared_ptr<RequirementViewCounterModel>& left,
                const std::shared_ptr<RequirementViewCounterModel>& right);

} // namespace Metagame
