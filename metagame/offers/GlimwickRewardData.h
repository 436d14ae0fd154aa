#pragma once

#include "metagame/offers/GlimwickRewardType.h"

#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Metagame::Offers {

// The stored progress of the cross-promotion, in a user file of its own.
struct GlimwickRewardData {
    // The introductory story dialog has been played.
    bool DialogShown = false;
    // The translated text of the chosen vote button's key; empty while the player has not voted.
    std::string VoteCharacter;
    // The rewarded steps in the order they were completed, each once.
    std::vector<GlimwickRewardType> RewardsTaken;
    // The farthest slide reached.
    std::int32_t SlideShowStep = 0;
    // The completion mark has been shown.
    bool CrossPromoDonePinShown = false;

    HALVO_FIELDS(GlimwickRewardData, HALVO_FIELD(DialogShown, "DialogShown"),
                 HALVO_FIELD(VoteCharacter, "VoteCharacter"), HALVO_FIELD(RewardsTaken, "RewardsTaken"),
                 HALVO_FIELD(SlideShowStep, "SlideShowStep"),
                 HALVO_FIELD(CrossPromoDonePinShown, "CrossPromoDonePinShown"))
};

} // namespace Metagame::Offers
