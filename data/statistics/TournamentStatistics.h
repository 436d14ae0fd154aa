#pragma once

#include "data/global/PlayerStatistics.h"
#include "data/inventory/Inventory.h"
#include "data/inventory/InventoryOperationType.h"
#include "data/models/BaseCounterInfo.h"
#include "data/statistics/ITournamentStatistics.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Event.h"

#include <cstdint>
#include <optional>

namespace Metagame {
class RequirementViewCounterModel;
namespace MetagameTablesData {
class MetagameData;
}
} // namespace Metagame

namespace Metagame::GameTournament {

// Feeds the tournament's requirement counters (what unlocks profile icons and frames): each counter is hooked to
// the source of its requirement type (inventory operations, won missions, finished weeks and event tracks,
// watched adverts) with that type's counting rule. The counts live in the saved counters. One per run of the app;
// main thread only.
class TournamentStatistics final : public ITournamentStatistics {
public:
    using OperationType = Inventory::OperationType;
    using CounterAction = Runtime::Delegate<void(const BaseCounterInfo&)>;

    // The highest places (0-based) that count for the leader and the middle category.
    static constexpr std::int32_t LeaderPlace = 2;
    static constexpr std::int32_t MiddlePlace = 9;

    // Both outlive the hub.
    TournamentStatistics(Inventory::Inventory& inventory, const MetagameTablesData::MetagameData& metagameData);
    TournamentStatistics(const TournamentStatistics&) = delete;
    TournamentStatistics& operator=(const TournamentStatistics&) = delete;
    ~TournamentStatistics() override;

    // Hooks a counter once: a null or already hooked counter is left as it is, and Unregister changes nothing, so
    // that a counter keeps counting while its model lives. The hooks hold the counter's address: it stays where
    // it is while the hub and the inventory live.
    void RegisterCounter(OperationType operationType, RequirementViewCounterModel* counter);

    // The mission and finish channels; Unregister removes one equal callback, nothing when none is registered.
    void RegisterIncrementMissionTournamentCounter(OperationType operationType, const CounterAction& action);
    void RegisterIncrementTournamentFinishCounter(OperationType operationType, const CounterAction& action);

    // Once per won mission, with its ids and type filled.
    void IncrementMissionCounter(const Game::Statistics::PlayerStatistics& playerStatistics) override;
    // A finished week's or an event track's place.
    void IncrementTournamentCounter(const BaseCounterInfo& info);
    // One watched rewarded advert; raised by the ads facade once a WatchAds counter is hooked.
    void IncremantCounter();

private:
    Inventory::Inventory& _inventory;
    const MetagameTablesData::MetagameData& _metagameData;
    Runtime::Event<const BaseCounterInfo&> _incrementMissionCounter;
    Runtime::Event<const BaseCounterInfo&> _incrementTournamentCounter;
    Runtime::Event<const BaseCounterInfo&> _incrementAdsCounter;
    // The hub among the ads facade's finished-advert callbacks, from the first WatchAds counter on; dropped with
    // the hub.
    std::optional<Runtime::ScopedSubscription> _watchedAdvert;
};

} // namespace Metagame::GameTournament
