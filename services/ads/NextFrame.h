#pragma once

#include "platform/engine/Task.h"

namespace Halvo::Ads {

// Completes in the per-frame pass of the next frame (after Update), so a loop awaiting it polls once per frame.
Engine::Task<> NextFrame();

} // namespace Halvo::Ads
