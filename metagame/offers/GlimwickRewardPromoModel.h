#pragma once

#include "metagame/offers/GlimwickRewardData.h"
#include "metagame/offers/GlimwickRewardType.h"

#include "platform/engine/DataAsset.h"
#include "platform/runtime/JsonForms.h"
#include "services/users/HalvoUserModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Metagame::Offers {

// The cross-promotion's progress over the user file "GlimwickRewardData", as the asset that the page and its views
// share. Every change is saved at once.
class GlimwickRewardPromoModel final : public Engine::DataAsset,
                                       public Halvo::Users::HalvoUserModel<GlimwickRewardData> {
public:
    // Percent of the steps rewarded: 0, 25, 50, 75 or 100.
    std::int32_t GetProgress() const;
    const std::vector<GlimwickRewardType>& received() const { return data().RewardsTaken; }
    bool IsReceived(GlimwickRewardType type) const;
    // Appends the step unless it is already listed, then saves.
    void TakeReward(GlimwickRewardType type);

    bool dialogShown() const { return data().DialogShown; }
    void SetDialogShown();
    const std::string& voteCharacter() const { return data().VoteCharacter; }
    void SetVotedCharacter(const std::string& character);
    std::int32_t slideShowStep() const { return data().SlideShowStep; }
    void SetStep(std::int32_t step);
    bool crossPromoPinShown() const { return data().CrossPromoDonePinShown; }
    void SetCrossPromoPinShown();

protected:
    // A stored list naming a step twice or an unknown step keeps its first mention of each known step.
    void AfterLoad() override;
};

} // namespace Metagame::Offers

// Compiled once, in the .cpp: the user file reads and writes the record through these.
HALVO_JSON_EXTERN(Metagame::Offers::GlimwickRewardData)
