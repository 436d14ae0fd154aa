#pragma once

#include "data/views/BaseRefreshInfo.h"

#include <memory>

namespace UI::GameElements::GameTournament {

// The tournament mission HUD as the facade creates it. Implemented by GUITournamentController (tournament HUD,
// issue M5).
class IGUITournamentController {
public:
    virtual ~IGUITournamentController() = default;
    // Shows the counter or timer the goal mode's record asks for.
    virtual void CreateModeController(std::shared_ptr<::Metagame::BaseRefreshInfo> info) = 0;
};

} // namespace UI::GameElements::GameTournament
