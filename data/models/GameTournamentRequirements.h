#pragma once

#include "data/models/RequirementType.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Metagame {

// What the tournament asks of its profile unlock counters and of the statistics hub that feeds them: the saved
// counters keyed by icon or frame id, their hooking, and the count of a finished week's place. Main thread only.
class IGameTournamentRequirements {
public:
    using RequirementType = MetagameTablesData::GameTournament::RequirementType;

    struct Counter {
        std::int32_t Count = 0;
        bool Seen = false;
    };

    virtual ~IGameTournamentRequirements() = default;

    // Adds an unseen counter of `id` starting at `count` when none exists; an existing one is left as it is.
    virtual void AddCounter(const std::string& id, RequirementType requirementType, std::int32_t count) = 0;
    // None when no counter of `id` exists.
    virtual std::optional<Counter> FindCounter(const std::string& id) const = 0;
    virtual void MarkSeen(const std::string& id) = 0;
    // Run whenever the counter's count changes; replaces the previous action.
    virtual void SetRefreshAction(const std::string& id, std::function<void()> action) = 0;
    // Hooks every counter to its source, each once per run.
    virtual void RegisterCounters() = 0;
    // Passes every counter back with an unregistration.
    virtual void UnregisterCounters() = 0;
    // A finished week's place (0-based; below 0 for none) to the finish counters.
    virtual void IncrementTournamentFinish(std::int32_t place) = 0;
};

} // namespace Metagame
