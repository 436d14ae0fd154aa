#pragma once

#include "metagame/promocode/PromoFeatureData.h"

#include "platform/runtime/DateTime.h"
#include "platform/runtime/JsonForms.h"
#include "services/users/HalvoUserModel.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Metagame::PromoCode {

// The promo codes' user file. Days turn over at UTC midnight (Runtime::DateTime::UtcNow); every change below is
// saved at once.
class PromoFeatureModel final : public Halvo::Users::HalvoUserModel<PromoFeatureData> {
public:
    // The file is "PromoFeatureData" unless named otherwise.
    explicit PromoFeatureModel(std::string fileName = {});

    // The current UTC time is past the stored day change (true for a new record).
    bool ShouldRefresh() const;
    // The stored day change, UTC.
    Runtime::DateTime RefreshTime() const;
    // The next day change becomes the coming UTC midnight; when that moves it, today's count returns to 0.
    void SetRefreshTimestamp();
    // The code of the day, also kept among the codes given.
    void SetCurrentPromoCode(const std::string& code);
    bool ContainsUsedPromo(std::string_view code) const;
    bool ContainsGeneratedPromo(std::string_view code) const;
    // A code entered with success: kept and counted for today.
    void AddPromo(const std::string& code);
    void IncreaseLevel();
    const std::vector<std::string>& UsedWords() const { return data().UsedWords; }
    void AddUsedWords(const std::string& word);
    void ClearUsedWords();
    bool DialogShown() const { return data().DialogShown; }
    void SetDialogShown(bool value);
};

} // namespace Metagame::PromoCode

// Compiled once, in the .cpp: the user file reads and writes the record through these.
HALVO_JSON_EXTERN(Metagame::PromoCode::PromoFeatureData)
