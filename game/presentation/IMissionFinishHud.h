#pragma once

#include "core/asyncs/Promise.h"
#include "data/global/MetagameTextSettingType.h"
#include "data/views/DialogResult.h"
#include "game/shared/MissionFinishedInfo.h"
#include "ui/metagame/LocalizedString.h"

#include <memory>

namespace UI {

// What the mission controller asks of the HUD facade at the end of a mission: the win window and the exit dialog.
// Implemented by GUIController.
class IMissionFinishHud {
public:
    using DialogResult = Metagame::Windows::MainWindow::DialogResult;

    virtual ~IMissionFinishHud() = default;
    // Takes one pause level, hides the HUD and opens the win window.
    virtual void OpenMissionFinishWindow(std::shared_ptr<Game::MissionFinishedInfo> info) = 0;
    // Closes the win window and gives back the level it took; a second call gives back nothing.
    virtual void CloseMissionFinishWindow() = 0;
    virtual Metagame::LocalizedString GetSettingStringParametr(Metagame::MetagameTextSettingType type) const = 0;
    virtual Halvo::Core::Asyncs::Promise<DialogResult> ShowSimpleDialog(Metagame::LocalizedString text) = 0;
};

} // namespace UI
