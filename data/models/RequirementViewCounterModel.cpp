/*
 * Counts progress towards one requirement, and reads, writes and compares counters held by shared
 * pointer. An event goes in through IncrementCounter to the bound CounterAction; AddCount raises
 * the count and then calls RefreshAction. Either hook may be unset, and the call then does nothing
 * more.
 */
#include "data/models/RequirementViewCounterModel.h"

#include "platform/runtime/Json.h"

#include <utility>

namespace Metagame {

RequirementViewCounterModel::RequirementViewCounterModel(
    std::string id, MetagameTablesData::GameTournament::RequirementType requirementType)
    : ID(std::move(id))
    , RequirementType(requirementType) {}

void RequirementViewCounterModel::IncrementCounter(const BaseCounterInfo& info) {
    if (CounterAction) {
        CounterAction(info);
    }
}

void RequirementViewCounterModel::AddCount(std::int32_t count) {
    Count += count;
    Refresh();
}

void RequirementViewCounterModel::Refresh() {
    if (RefreshAction) {
        RefreshAction(*this);
    }
}

// The hooks take no part, so counters bound to different views can be equal.
bool RequirementViewCounterModel::operator==(const RequirementViewCounterModel& other) const {
    return ID == other.ID && RequirementType == other.RequirementType && Count == other.Count && Seen == other.Seen;
}

void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<RequirementViewCounterModel>& counter) {
    if (counter) {
        Runtime::WriteValue(out, *counter);
    } else {
        Runtime::SetNull(out);
    }
}

bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<RequirementViewCounterModel>& counter,
                   std::string& error) {
    if (Runtime::IsNull(in)) {
        counter.reset();
        return true;
    }
    // Reads into a fresh counter, so nothing of the held one carries over, a failed read keeps it,
    // and others sharing it see no change.
    auto read = std::make_shared<RequirementViewCounterModel>();
    if (!Runtime::ReadValue(in, *read, error)) {
        return false;
    }
    counter = std::move(read);
    return true;
}

// Compares contents, where the standard shared_ptr comparison looks at addresses. Null equals only
// null.
bool operator==(const std::shared_ptr<RequirementViewCounterModel>& left,
                const std::shared_ptr<RequirementViewCounterModel>& right) {
    if (!left || !right) {
        return left.get() == right.get();
    }
    return *left == *right;
}

} // namespace Metagame
