#pragma once

#include "game/modes/StandartModeController.h"

#include "data/tables/GameEventType.h"

namespace Game::GameModes {

// The base of the seven event modes: the multipliers as a raid's, from the event's own mission list.
class GameEventModeController : public StandartModeController {
public:
    using StandartModeController::StandartModeController;

    void InitLevelModifiers() override;
    virtual Metagame::MetagameTablesData::Events::GameEventType GetGameEventType() const = 0;
};

} // namespace Game::GameModes
