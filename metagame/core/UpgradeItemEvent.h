#pragma once

#include "platform/ui/UIEvent.h"

#include <string>

namespace Metagame {

// Raised with the id of the item to upgrade; scene data binds its listeners.
class UpgradeItemEvent final : public Engine::UI::UIEvent<std::string> {};

} // namespace Metagame
