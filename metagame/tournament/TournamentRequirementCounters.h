#pragma once

#include "data/models/GameTournamentRequirements.h"

namespace Metagame {
struct GameTournamentModel;
class RequirementViewCounterModel;
namespace GameTournament {
class TournamentStatistics;
}
} // namespace Metagame

namespace Metagame::Tournament {

// The tournament's unlock counters as saved in its model, fed by the run's tournament statistics hub. The model
// and the hub outlive it; a counter stays hooked while the model lives, also after this object has gone.
class TournamentRequirementCounters final : public IGameTournamentRequirements {
public:
    TournamentRequirementCounters(GameTournamentModel& model, GameTournament::TournamentStatistics& statistics);

    // Creates the model's list when absent; a new counter is hooked at once.
    void AddCounter(const std::string& id, RequirementType requirementType, std::int32_t count) override;
    std::optional<Counter> FindCounter(const std::string& id) const override;
    void MarkSeen(const std::string& id) override;
    void SetRefreshAction(const std::string& id, std::function<void()> action) override;
    void RegisterCounters() override;
    void UnregisterCounters() override;
    void IncrementTournamentFinish(std::int32_t place) override;

private:
    RequirementViewCounterModel* Find(const std::string& id) const;

    GameTournamentModel& _model;
    GameTournament::TournamentStatistics& _statistics;
};

} // namespace Metagame::Tournament
