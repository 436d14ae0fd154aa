#pragma once

#include "game/shared/NavigationMapType.h"
#include "game/sources/utilites/MissionFailViewInfo.h"
#include "platform/runtime/Delegate.h"

#include <cstdint>

namespace UI::Elements {

// The resurrect offer as the HUD facade opens it. Implemented by ResurrectWindow.
class IResurrectWindow {
public:
    virtual ~IResurrectWindow() = default;
    // `resurrect` runs when the player pays; `openFinishWindow` when the fail window takes over; `openScene` with
    // the player's way out of the fail window.
    virtual void Open(std::int32_t price, std::int32_t totalMoney,
                      Assets::Sources::Game::Utilites::MissionFailViewInfo itemsRevertInfo,
                      Runtime::Delegate<void()> resurrect, Runtime::Delegate<void()> openFinishWindow,
                      Runtime::Delegate<void(Game::NavigationMapType)> openScene) = 0;
};

} // namespace UI::Elements
