#pragma once

#include "platform/engine/Screen.h"

namespace Render {

using Engine::Screen;

} // namespace Render
