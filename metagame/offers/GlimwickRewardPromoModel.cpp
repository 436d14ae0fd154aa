/*
 * Answers questions about the stored cross-promotion record and changes it. Each setter edits the
 * record that data() returns and then calls Save(), so a caller has nothing more to do. AfterLoad
 * drops duplicate and unknown steps from the loaded list, and GetProgress relies on that: it
 * divides the list's length by the number of enum members.
 */
#include "metagame/offers/GlimwickRewardPromoModel.h"

#include "platform/runtime/Enum.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

HALVO_JSON_INSTANTIATE(Metagame::Offers::GlimwickRewardData)

namespace Metagame::Offers {

// In single precision, halves to even (the default rounding mode).
std::int32_t GlimwickRewardPromoModel::GetProgress() const {
    const float steps = static_cast<float>(Runtime::EnumMembers<GlimwickRewardType>().size());
    // The sizes are converted first because integer division would give 0 until the last step; one
    // step of four gives 0.25 * 100 = 25.
    const float progress = static_cast<float>(received().size()) / steps * 100.0f;
    return static_cast<std::int32_t>(std::nearbyint(progress));
}

bool GlimwickRewardPromoModel::IsReceived(GlimwickRewardType type) const {
    return std::find(received().begin(), received().end(), type) != received().end();
}

void GlimwickRewardPromoModel::TakeReward(GlimwickRewardType type) {
    if (!IsReceived(type))
        data().RewardsTaken.push_back(type);
    Save();
}

void GlimwickRewardPromoModel::SetDialogShown() {
    data().DialogShown = true;
    Save();
}

void GlimwickRewardPromoModel::SetVotedCharacter(const std::string& character) {
    data().VoteCharacter = character;
    Save();
}

void GlimwickRewardPromoModel::SetStep(std::int32_t step) {
    data().SlideShowStep = step;
    Save();
}

void GlimwickRewardPromoModel::SetCrossPromoPinShown() {
    data().CrossPromoDonePinShown = true;
    Save();
}

void GlimwickRewardPromoModel::AfterLoad() {
    std::vector<GlimwickRewardType> kept;
    for (GlimwickRewardType type : data().RewardsTaken)
        if (Runtime::FindEnumName(type) && std::find(kept.begin(), kept.end(), type) == kept.end())
            kept.push_back(type);
    // The loop can only drop entries, so equal sizes mean the list is unchanged. {Video, Video,
    // Vote} keeps {Video, Vote}, 2 against 3, and is replaced.
    if (kept.size() == data().RewardsTaken.size())
        return;
    Runtime::Log::Error("GlimwickRewardPromoModel: the user file " + fileName() + " lists " +
                        std::to_string(data().RewardsTaken.size()) + " rewarded steps, " + std::to_string(kept.size()) +
                        " of them distinct known steps; only those count");
    data().RewardsTaken = std::move(kept);
}

} // namespace Metagame::Offers
