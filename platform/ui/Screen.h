#pragma once

#include "platform/engine/Screen.h"

namespace Engine::UI {

using Engine::Screen;

} // namespace Engine::UI
