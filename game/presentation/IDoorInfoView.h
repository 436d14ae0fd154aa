#pragma once

#include "game/shared/IDoorInfo.h"

namespace UI {

// The label over a door as the HUD facade binds it. Implemented by DoorInfoView (battle info views, issue P3).
class IDoorInfoView {
public:
    virtual ~IDoorInfoView() = default;
    // Keeps the door; none is ignored.
    virtual void SetController(Game::Traps::IDoorInfo* info) = 0;
};

} // namespace UI
