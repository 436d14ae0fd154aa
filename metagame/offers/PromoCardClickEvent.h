#pragma once

#include "metagame/offers/GlimwickRewardType.h"

namespace Metagame::Offers {

// A cross-promotion card was tapped: the page opens its step.
struct PromoCardClickEvent {
    GlimwickRewardType GlimwickCardType = GlimwickRewardType::Video;
};

} // namespace Metagame::Offers
