#pragma once

#include "platform/engine/Color.h"

namespace Engine::UI {

using Engine::Color;

} // namespace Engine::UI
