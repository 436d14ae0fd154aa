/*
 * Answers the questions about days and repeated codes from the saved record, and changes that
 * record. ShouldRefresh tells that the stored day is over. SetRefreshTimestamp then moves the day
 * on and SetCurrentPromoCode stores the new day's code, while AddPromo counts entries against the
 * day in between.
 */
#include "metagame/promocode/PromoFeatureModel.h"

#include "platform/runtime/Json.h"
#include "platform/runtime/TimeSpan.h"

#include <algorithm>

HALVO_JSON_INSTANTIATE(Metagame::PromoCode::PromoFeatureData)

namespace Metagame::PromoCode {

namespace {

bool Contains(const std::vector<std::string>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

PromoFeatureModel::PromoFeatureModel(std::string fileName)
    : HalvoUserModel(PromoFeatureData{}, std::move(fileName)) {}

bool PromoFeatureModel::ShouldRefresh() const {
    // Strictly greater: at the exact tick of the day change the old day still holds.
    return Runtime::DateTime::UtcNow().Ticks() > data().RefreshTimeStamp;
}

Runtime::DateTime PromoFeatureModel::RefreshTime() const {
    return Runtime::DateTime(data().RefreshTimeStamp, Runtime::DateTimeKind::Utc);
}

void PromoFeatureModel::SetRefreshTimestamp() {
    // Dropping the time of day before adding a day gives the coming midnight: 15:30 on the 4th
    // becomes 00:00 on the 5th.
    const std::int64_t next = (Runtime::DateTime::UtcNow().Date() + Runtime::TimeSpan::FromDays(1)).Ticks();
    // A second call on the same day finds the same midnight and stops here; otherwise it would
    // reset the day's count and let the player enter more codes.
    if (next == data().RefreshTimeStamp)
        return;
    data().RefreshTimeStamp = next;
    data().TodayPromocodeUsed = 0;
    Save();
}

void PromoFeatureModel::SetCurrentPromoCode(const std::string& code) {
    data().CurrentPromo = code;
    data().GeneratedPromoCodes.push_back(code);
    Save();
}

bool PromoFeatureModel::ContainsUsedPromo(std::string_view code) const {
    return Contains(data().UsedPromoCodes, code);
}

bool PromoFeatureModel::ContainsGeneratedPromo(std::string_view code) const {
    return Contains(data().GeneratedPromoCodes, code);
}

void PromoFeatureModel::AddPromo(const std::string& code) {
    data().UsedPromoCodes.push_back(code);
    ++data().TodayPromocodeUsed;
    Save();
}

void PromoFeatureModel::IncreaseLevel() {
    ++data().BuildingLevel;
    Save();
}

void PromoFeatureModel::AddUsedWords(const std::string& word) {
    data().UsedWords.push_back(word);
    Save();
}

void PromoFeatureModel::ClearUsedWords() {
    data().UsedWords.clear();
    Save();
}

void PromoFeatureModel::SetDialogShown(bool value) {
    data().DialogShown = value;
    Save();
}

} // namespace Metagame::PromoCode
