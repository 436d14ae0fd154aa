#include "data/statistics/TournamentStatistics.h"

#include "data/models/RequirementViewCounterModel.h"
#include "data/tables/MetagameData.h"

namespace Metagame::GameTournament {

TournamentStatistics::TournamentStatistics(Inventory::Inventory& inventory,
                                           const MetagameTablesData::MetagameData& metagameData)
    : _inventory(inventory)
    , _metagameData(metagameData) {}

TournamentStatistics::~TournamentStatistics() = default;

void TournamentStatistics::RegisterCounter(OperationType, RequirementViewCounterModel*) {}

void TournamentStatistics::RegisterIncrementMissionTournamentCounter(OperationType, const CounterAction&) {}

void TournamentStatistics::RegisterIncrementTournamentFinishCounter(OperationType, const CounterAction&) {}

void TournamentStatistics::IncrementMissionCounter(const Game::Statistics::PlayerStatistics&) {}

void TournamentStatistics::IncrementTournamentCounter(const BaseCounterInfo&) {}

void TournamentStatistics::IncremantCounter() {}

} // namespace Metagame::GameTournament
