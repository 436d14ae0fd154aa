#pragma once

#include "platform/engine/Color.h"

namespace UI {

using Engine::Color;

} // namespace UI
