#pragma once

#include "game/switching/SwittcherState.h"

namespace Game::Switching {

// An object a lever switches.
class ISwitchedController {
public:
    virtual ~ISwitchedController() = default;
    virtual void Switch(SwittcherState turn) = 0;
};

} // namespace Game::Switching
