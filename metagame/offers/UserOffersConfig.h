#pragma once

#include "metagame/offers/UserOffers.h"

#include "platform/engine/DataAsset.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/JsonForms.h"
#include "services/users/HalvoUserModel.h"

#include <memory>
#include <string>
#include <string_view>

namespace Metagame::Offers {

// The player's offer records over the user file "UserOffers", as the asset that the controller, the pages and the
// price buttons share. Load replaces the records in memory when the file exists; nothing here saves by itself but
// the purchases.
class UserOffersConfig final : public Engine::DataAsset, public Halvo::Users::HalvoUserModel<UserOffers> {
public:
    static constexpr std::string_view resourcePath = "Offers/UserOffersConfig";

    // The first record of that offer, or null.
    std::shared_ptr<UserOffer> operator[](std::string_view offerId) const;
    // A new record, appended; not saved.
    std::shared_ptr<UserOffer> Add(const std::string& id, Runtime::DateTime expire);
    // Appended even when already listed; not saved.
    void AddCategory(const std::string& category);
    bool HasCategory(std::string_view category) const;
    // True without a record; else whether the record has the whole offer or that row bought.
    bool IsPurchased(std::string_view offerId, std::string_view itemId) const;
    // Marks the record bought and saves; nothing (no save) without a record.
    void Purchase(std::string_view offerId);
    void Purchase(std::string_view offerId, const std::string& itemId);
    // Drops every record; categories and the show-all switch stay. Not saved.
    void Clear();

    bool showAllOffers() const { return data().showAllOffers; }
    void SetShowAllOffers(bool value) { data().showAllOffers = value; }
};

} // namespace Metagame::Offers

// Compiled once, in the .cpp: the user file reads and writes the record through these.
HALVO_JSON_EXTERN(Metagame::Offers::UserOffers)
