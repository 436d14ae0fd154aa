#pragma once

#include "platform/ui/UIEvent.h"

namespace Game {

// The win window's chest button badge.
class RefreshChestNewsIndicatorEvent final : public Engine::UI::UIEvent<bool, bool> {};

} // namespace Game
