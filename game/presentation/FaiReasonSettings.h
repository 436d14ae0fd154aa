#pragma once

#include "game/shared/TournamentFailType.h"

#include "platform/runtime/Record.h"

#include <string>

namespace UI::GameElements::GameTournament {

// The text the tournament fail window shows for one reason, set in the scene.
struct FaiReasonSettings {
    GameTournament::TournamentFailType TournamentFailType = GameTournament::TournamentFailType::FailHavntResource;
    // A localisation term.
    std::string FailDescription;

    HALVO_FIELDS(FaiReasonSettings, HALVO_FIELD(TournamentFailType, "TournamentFailType"),
                 HALVO_FIELD(FailDescription, "FailDescription"))
};

} // namespace UI::GameElements::GameTournament
