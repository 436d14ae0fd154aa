/*
 * Finds, adds and marks offer records in the user data, and defines how a shared record is written
 * to and read from JSON. Lookups go through operator[], which returns the shared record itself, so
 * the purchase methods change it in place and then save.
 */
#include "metagame/offers/UserOffersConfig.h"

#include "platform/runtime/Json.h"

#include <algorithm>

HALVO_JSON_INSTANTIATE(Metagame::Offers::UserOffers)

namespace Metagame::Offers {

void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<UserOffer>& value) {
    if (value)
        Runtime::WriteValue(out, *value);
    else
        Runtime::SetNull(out);
}

bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<UserOffer>& value, std::string& error) {
    // Filled apart and handed over only on success, so a failed read leaves the caller's value as
    // it was.
    auto record = std::make_shared<UserOffer>();
    if (!Runtime::IsNull(in) && !Runtime::ReadValue(in, *record, error))
        return false;
    value = std::move(record);
    return true;
}

std::shared_ptr<UserOffer> UserOffersConfig::operator[](std::string_view offerId) const {
    const auto& records = data().userOffers;
    const auto found = std::find_if(records.begin(), records.end(), [&](const std::shared_ptr<UserOffer>& record) {
        // Null entries are skipped; with duplicate ids the earliest record wins.
        return record && record->id == offerId;
    });
    return found == records.end() ? nullptr : *found;
}

std::shared_ptr<UserOffer> UserOffersConfig::Add(const std::string& id, Runtime::DateTime expire) {
    // No check for an existing id: a second record with the same id would never be found by
    // operator[].
    auto record = std::make_shared<UserOffer>(id, expire);
    data().userOffers.push_back(record);
    return record;
}

void UserOffersConfig::AddCategory(const std::string& category) {
    data().categories.push_back(category);
}

bool UserOffersConfig::HasCategory(std::string_view category) const {
    const auto& categories = data().categories;
    return std::find(categories.begin(), categories.end(), category) != categories.end();
}

bool UserOffersConfig::IsPurchased(std::string_view offerId, std::string_view itemId) const {
    const std::shared_ptr<UserOffer> record = (*this)[offerId];
    // An offer without a record counts as bought, so callers must add the record first to see it
    // as unbought.
    return !record || record->IsPurchased(itemId);
}

void UserOffersConfig::Purchase(std::string_view offerId) {
    const std::shared_ptr<UserOffer> record = (*this)[offerId];
    if (!record)
        return;
    record->SetPurchased();
    Save();
}

void UserOffersConfig::Purchase(std::string_view offerId, const std::string& itemId) {
    const std::shared_ptr<UserOffer> record = (*this)[offerId];
    if (!record)
        return;
    record->SetItemPurchased(itemId);
    Save();
}

void UserOffersConfig::Clear() {
    // Records still held elsewhere live on, but are no longer in the stored list.
    data().userOffers = {};
}

} // namespace Metagame::Offers
