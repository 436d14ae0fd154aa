/*
 * Supplies the event mode whose reported type is PupZemli; everything else but its empty Dispose
 * is inherited unchanged from GameEventModeController.
 */
#pragma once

#include "game/modes/GameEventModeController.h"

namespace Game::GameModes {

class PupZemliEventController final : public GameEventModeController {
public:
    using GameEventModeController::GameEventModeController;

    void Dispose() override {}
    Metagame::MetagameTablesData::Events::GameEventType GetGameEventType() const override {
        return Metagame::MetagameTablesData::Events::GameEventType::PupZemli;
    }
};

} // namespace Game::GameModes
