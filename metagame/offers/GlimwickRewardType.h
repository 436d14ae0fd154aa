#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::Offers {

// The cross-promotion's steps; the value is also the position of the step's chest id among the offer row's
// setting values.
enum class GlimwickRewardType : std::int32_t { Video = 0, SlideShow = 1, Vote = 2, OpenUrl = 3 };
HALVO_ENUM(GlimwickRewardType, Video, SlideShow, Vote, OpenUrl)

} // namespace Metagame::Offers
