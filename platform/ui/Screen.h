#pragma once

#include "platform/engine/Screen.h"

namespace UI {

using Engine::Screen;

} // namespace UI
