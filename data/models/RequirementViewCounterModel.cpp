#include "data/models/RequirementViewCounterModel.h"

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

bool RequirementViewCounterModel::operator==(const RequirementViewCounterModel& other) const {
    return ID == other.ID && RequirementType == other.RequirementType && Count == other.Count && Seen == other.Seen;
}

} // namespace Metagame
