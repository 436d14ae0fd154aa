#pragma once

#include "metagame/core/IGameEventsController.h"
#include "metagame/events/GameEventServices.h"
#include "metagame/events/IGameEvent.h"

#include "data/models/GameEventsModel.h"

#include <memory>

namespace Metagame::MetagameTablesData::Events {
class GameEventsData;
}

namespace Metagame::Events {

// Which timed event runs on this map visit: the first event row whose days hold the device's local now, once the
// story mission the "EventsRequirements" setting names is finished. Progress left by an earlier event is reset
// before the event starts. Made by the map root on every visit.
class GameEventsController final : public IGameEventsController {
public:
    using GameEventsData = MetagameTablesData::Events::GameEventsData;

    // The model outlives the controller. Construction starts the current event, if any.
    GameEventsController(GameEventServices services, GameEventsModel& model);
    ~GameEventsController() override;
    GameEventsController(const GameEventsController&) = delete;
    GameEventsController& operator=(const GameEventsController&) = delete;

    // The running row, or none.
    const GameEventsData* GetCurrentEventType() const;
    // Starts the row's event; nothing without a row or for a kind outside the seven.
    void CreateCurrentGameEvent(const GameEventsData* gameEventsData);

    Price GetAdditinalReward() override;
    void ForceRefresh();
    void ForceRewardRefresh();
    // Disposes the running event and drops every reference.
    void Dispose() override;

    // The running event, or none.
    IGameEvent* GetCurrentGameEvent() const { return _currentGameEvent.get(); }

private:
    GameEventServices _services;
    GameEventsModel* _model;
    std::unique_ptr<IGameEvent> _currentGameEvent;
};

} // namespace Metagame::Events
