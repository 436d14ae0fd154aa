/*
 * Keeps the unlock counters in the tournament model's list and connects them to the statistics
 * hub, which is given a raw pointer to each. Every lookup goes through Find by ID, and callers
 * receive copies of a counter's values instead of the counter. The list is optional: adding or
 * registering counters creates it, while the other calls treat an absent list as empty.
 */
#include "metagame/tournament/TournamentRequirementCounters.h"

#include "data/models/GameTournamentModel.h"
#include "data/models/RequirementViewCounterModel.h"
#include "data/statistics/TournamentFinishInfo.h"
#include "data/statistics/TournamentStatistics.h"

#include <memory>
#include <utility>

namespace Metagame::Tournament {

using OperationType = GameTournament::TournamentStatistics::OperationType;

// Hooks nothing by itself; counters already in the model are connected by RegisterCounters.
TournamentRequirementCounters::TournamentRequirementCounters(GameTournamentModel& model,
                                                             GameTournament::TournamentStatistics& statistics)
    : _model(model)
    , _statistics(statistics) {}

void TournamentRequirementCounters::AddCounter(const std::string& id, RequirementType requirementType,
                                               std::int32_t count) {
    if (!_model.RequirementViewCounters)
        _model.RequirementViewCounters.emplace();
    // An ID that is already present keeps its counter and its progress; the new count is dropped.
    if (Find(id))
        return;
    auto counter = std::make_shared<RequirementViewCounterModel>(id, requirementType);
    // Set before the hook, so the hub receives a counter that already has its starting value.
    counter->Count = count;
    _model.RequirementViewCounters->push_back(counter);
    _statistics.RegisterCounter(OperationType::Register, counter.get());
}

// The result is a snapshot: later progress shows up after another call, not in the value returned
// here.
std::optional<IGameTournamentRequirements::Counter> TournamentRequirementCounters::FindCounter(
    const std::string& id) const {
    const RequirementViewCounterModel* counter = Find(id);
    if (!counter)
        return std::nullopt;
    return Counter{counter->Count, counter->Seen};
}

void TournamentRequirementCounters::MarkSeen(const std::string& id) {
    if (RequirementViewCounterModel* counter = Find(id))
        counter->Seen = true;
}

void TournamentRequirementCounters::SetRefreshAction(const std::string& id, std::function<void()> action) {
    RequirementViewCounterModel* counter = Find(id);
    if (!counter)
        return;
    // The wrapper drops the counter argument that callers of this class do not need. An empty
    // action clears the hook, because calling a wrapped empty function would throw.
    if (action)
        counter->RefreshAction = [action = std::move(action)](RequirementViewCounterModel&) { action(); };
    else
        counter->RefreshAction = {};
}

void TournamentRequirementCounters::RegisterCounters() {
    if (!_model.RequirementViewCounters)
        _model.RequirementViewCounters.emplace();
    // The hub skips a counter hooked before, so a counter read back from the save is hooked once per run.
    for (const auto& counter : *_model.RequirementViewCounters)
        _statistics.RegisterCounter(OperationType::Register, counter.get());
}

// Disconnects the counters from the hub but leaves them in the model with their counts.
void TournamentRequirementCounters::UnregisterCounters() {
    if (!_model.RequirementViewCounters)
        return;
    for (const auto& counter : *_model.RequirementViewCounters)
        _statistics.RegisterCounter(OperationType::Unregister, counter.get());
}

void TournamentRequirementCounters::IncrementTournamentFinish(std::int32_t place) {
    _statistics.IncrementTournamentCounter(TournamentFinishInfo(place));
}

// Returns the first match, still owned by the model's list, or null. Although the method is const,
// the pointer allows changes, which MarkSeen and SetRefreshAction rely on.
RequirementViewCounterModel* TournamentRequirementCounters::Find(const std::string& id) const {
    if (!_model.RequirementViewCounters)
        return nullptr;
    for (const auto& counter : *_model.RequirementViewCounters)
        if (counter && counter->ID == id)
            return counter.get();
    return nullptr;
}

} // namespace Metagame::Tournament
