#pragma once

#include "game/shared/MissionFinishedInfo.h"

#include <memory>

namespace UI::Elements {

// The win window as the HUD facade opens and closes it. Implemented by MissionWinWindow.
class IMissionWinWindow {
public:
    virtual ~IMissionWinWindow() = default;
    // Ignored without a record.
    virtual void Open(std::shared_ptr<Game::MissionFinishedInfo> missionFinishedInfo) = 0;
    virtual void Close() = 0;
};

} // namespace UI::Elements
