#pragma once

#include "metagame/offers/GlimwickRewardType.h"

#include <cstdint>
#include <vector>

namespace Metagame::Offers {

// The cross-promotion's progress changed or its page was shown: the cards and the progress bar follow it.
struct ProgressChangedEvent {
    // Percent.
    std::int32_t Progress = 0;
    std::vector<GlimwickRewardType> Received;
};

} // namespace Metagame::Offers
