/*
 * Reports the BigRacing event type, does nothing on Dispose and takes the rest, constructors
 * included, from the game event mode it extends.
 */
#pragma once

#include "game/modes/GameEventModeController.h"

namespace Game::GameModes {

class BigRacingEventModeController final : public GameEventModeController {
public:
    using GameEventModeController::GameEventModeController;

    void Dispose() override {}
    Metagame::MetagameTablesData::Events::GameEventType GetGameEventType() const override {
        return Metagame::MetagameTablesData::Events::GameEventType::BigRacing;
    }
};

} // namespace Game::GameModes
