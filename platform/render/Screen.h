#pragma once

#include "platform/engine/Screen.h"

namespace Engine::Render {

using Engine::Screen;

} // namespace Engine::Render
