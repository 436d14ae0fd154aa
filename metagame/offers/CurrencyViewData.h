#pragma once

#include "platform/ui/Sprite.h"

#include <string>

namespace Metagame::Offers {

// What one currency cell shows: an icon and a count in a format.
struct CurrencyViewData {
    Engine::UI::SpriteRef sprite;
    std::string format;
    int count = 0;
};

} // namespace Metagame::Offers
