/*
 * Picks the event to run from the table, once, at construction, and forwards the calls of the map
 * to it. A row is chosen only when the required story mission is finished and the local clock lies
 * within its dates; its progress is then made ready, the event built and the switch pushed to the
 * UI. Without such a row the controller stays idle and its calls do nothing.
 */
#include "metagame/events/GameEventsController.h"

#include "metagame/events/BigRacingEventController.h"

#include "data/models/EntityType.h"
#include "data/models/GameProgressModel.h"
#include "data/tables/GameEventsData.h"
#include "data/tables/MetagameData.h"
#include "data/views/SwitchRefreshInfo.h"
#include "ui/metagame/MetaGameUIController.h"

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

namespace Metagame::Events {

namespace {

using MetagameTablesData::MetagameData;
using MetagameTablesData::Events::GameEventType;

// The count itself is refused: with an EventsCount of 3, the values 0 to 2 pass, while -1 and 3 do
// not.
bool IsEventKind(GameEventType type) {
    const auto value = static_cast<std::int32_t>(type);
    return value >= 0 && value < static_cast<std::int32_t>(GameEventType::EventsCount);
}

} // namespace

GameEventsController::GameEventsController(GameEventServices services, GameEventsModel& model)
    : _services(std::move(services))
    , _model(&model) {
    if (!_services.metagameData || !_services.inventory || !_services.gameProgress)
        throw std::invalid_argument("GameEventsController: give it the tables, the inventory and the progress");
    CreateCurrentGameEvent(GetCurrentEventType());
}

GameEventsController::~GameEventsController() {
    Dispose();
}

// Null means that no event runs, which CreateCurrentGameEvent accepts.
const GameEventsController::GameEventsData* GameEventsController::GetCurrentEventType() const {
    if (!_services.metagameData || !_services.gameProgress)
        return nullptr;
    const MetagameData& tables = *_services.metagameData;
    const std::optional<std::string> required = tables.GetSettingStringParametr(MetagameData::EventsRequirements);
    if (!required) {
        // A table without the row is a data fault; one line per run is enough.
        static std::atomic<bool> reported{false};
        if (!reported.exchange(true))
            Runtime::Log::Error("GameEventsController: the settings have no \"EventsRequirements\" row; no event runs");
        return nullptr;
    }
    const auto& finished = _services.gameProgress->StorylineFinishedMissions;
    if (std::find(finished.begin(), finished.end(), *required) == finished.end())
        return nullptr;
    // The device's own clock: event days are local days, whatever the game clock says.
    const Runtime::DateTime now = Runtime::DateTime::Now();
    // The start is included and the end is not: for a row from midnight of day 1 to midnight of
    // day 4, 23:59 on day 3 matches and 00:00 on day 4 does not. Where rows overlap, the first in
    // the table wins.
    for (const GameEventsData& row : tables.GameEventsData)
        if (row.GetStartDate() <= now && now < row.GetEndDate())
            return &row;
    return nullptr;
}

void GameEventsController::CreateCurrentGameEvent(const GameEventsData* gameEventsData) {
    if (!gameEventsData || !_model || !IsEventKind(gameEventsData->GetGameEventType()))
        return;
    // The event keeps a reference to this progress, so it must exist before the event is made.
    if (!_model->BigRacingEventModel)
        _model->BigRacingEventModel.emplace();
    // A reset stamp outside this event's days belongs to another event.
    const Runtime::DateTime last = _model->LastEnterTime();
    if (last < gameEventsData->GetStartDate() || last > gameEventsData->GetEndDate())
        _model->Clear();
    _currentGameEvent =
        std::make_unique<BigRacingEventController>(_services, *gameEventsData, *_model->BigRacingEventModel);
    // The switch is pushed only to a refresher that is already registered; a window that registers
    // later does not get it from here.
    auto* ui = _services.metagameUIController.Get();
    if (ui && ui->GetEntityTypeRefresher(EntityType::EnableEnents))
        ui->Refresh(EntityType::EnableEnents,
                    std::make_shared<SwitchRefreshInfo>(true, gameEventsData->GetGameEventType()));
}

Price GameEventsController::GetAdditinalReward() {
    return _currentGameEvent ? _currentGameEvent->GetAdditinalReward() : Price();
}

void GameEventsController::ForceRefresh() {
    if (_currentGameEvent)
        _currentGameEvent->ForceRefresh();
}

void GameEventsController::ForceRewardRefresh() {
    if (_currentGameEvent)
        _currentGameEvent->ForceRewardRefresh();
}

// The event is disposed while the model and services are still set. The destructor calls this
// again after an explicit call and then finds no event left.
void GameEventsController::Dispose() {
    if (_currentGameEvent)
        _currentGameEvent->Dispose();
    _currentGameEvent.reset();
    _model = nullptr;
    _services = {};
}

} // namespace Metagame::Events
