#pragma once

#include "core/asyncs/Promise.h"
#include "data/views/DialogResult.h"

namespace Game {

// The way out of a mission as the battle's settings window asks for it. The mission controller implements it.
class IMissionExitController {
public:
    virtual ~IMissionExitController() = default;
    // The exit question through the HUD facade; a failure of the dialog reaches the awaiter.
    virtual Halvo::Core::Asyncs::Promise<UI::Metagame::Windows::MainWindow::DialogResult> ShowMissionExitDialog() = 0;
    // Leaves the mission for the map.
    virtual void MissionExit() = 0;
};

} // namespace Game
