#pragma once

#include "data/startup/IDownloadController.h"
#include "ui/map/OpenBattleWindow.h"

#include "core/asyncs/Promise.h"
#include "data/views/BattleMissionInfo.h"

#include <memory>

namespace UI::Map {

// Opens the battle window for one raid once its level is ready to run.
class MissionRunner {
public:
    // The event and the controller live with the map scene, longer than the raid sites' clicks.
    MissionRunner(OpenBattleWindow* openWindow, std::shared_ptr<::Metagame::BattleMissionInfo> battleMissionInfo,
                  ::Data::IDownloadController* downloadController)
        : _battleMissionInfo(std::move(battleMissionInfo))
        , _openWindow(openWindow)
        , _downloadController(downloadController) {}

    Halvo::Core::Asyncs::Promise<> Invoke() const;

private:
    std::shared_ptr<::Metagame::BattleMissionInfo> _battleMissionInfo;
    OpenBattleWindow* _openWindow;
    ::Data::IDownloadController* _downloadController;
};

} // namespace UI::Map
