#pragma once

#include "data/views/BattleMissionInfo.h"

#include "platform/engine/ObjectRef.h"

#include <memory>

namespace UI::Metagame {
class MetaGameUIController;
}

namespace Metagame {
class GameProgressModel;
class StoreStatisticsModel;
namespace MetagameTablesData {
class MetagameData;
}
namespace Inventory {
class Inventory;
}
namespace GameTournament {
class TournamentStatistics;
}
namespace IAP {
class IIAPHost;
}
} // namespace Metagame

namespace Metagame::Events {

// What the events controller and the event it runs work with; the map root fills it. Everything outlives the
// controllers but the UI controller, a scene component held weakly.
struct GameEventServices {
    MetagameTablesData::MetagameData* metagameData = nullptr;
    Inventory::Inventory* inventory = nullptr;
    GameProgressModel* gameProgress = nullptr;
    StoreStatisticsModel* storeStatistics = nullptr;
    // The run's statistics hub; none leaves the track's places unreported.
    GameTournament::TournamentStatistics* tournamentStatistics = nullptr;
    Engine::ObjectRef<UI::Metagame::MetaGameUIController> metagameUIController;
    BattleMissionInfo::StartAction battleStart;
    // The connectivity check and the store; none: the running game's.
    std::shared_ptr<IAP::IIAPHost> iapHost;
};

} // namespace Metagame::Events
