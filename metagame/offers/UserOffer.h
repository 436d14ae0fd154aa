#pragma once

#include "metagame/offers/OfferItemsModel.h"

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Metagame::Offers {

// The player's record of one offer ever selected: its expiry, its new mark and what of it was bought.
class UserOffer {
public:
    std::string id;
    // Set until a page of the offer has been shown.
    bool isNew = true;

    UserOffer() = default;
    UserOffer(std::string id, Runtime::DateTime expire);

    // The expiry as a local time of the game clock, read in the device's current zone.
    Runtime::DateTime expire() const;
    // A time of another kind than Utc is taken as local.
    void SetExpire(Runtime::DateTime value);
    // The expiry as invariant text, for tools.
    std::string expireDate() const;
    // The game clock is past the expiry; at the expiry itself it is not.
    bool IsExpired() const;

    void SetItemPurchased(const std::string& item);
    // The whole offer, or that items row, is bought.
    bool IsPurchased(std::string_view item) const;
    // The whole offer is bought; else, for a non-empty list, every row of it is.
    bool IsPurchased(const std::vector<OfferItemsModel*>& items) const;

    const std::vector<std::string>& purchasedItems() const { return _purchasedItems; }
    bool purchased() const { return _purchased; }
    void SetPurchased() { _purchased = true; }

    HALVO_FIELDS(UserOffer, HALVO_FIELD(id, "id"), HALVO_FIELD(isNew, "isNew"), HALVO_FIELD(_expire, "_expire"),
                 HALVO_FIELD(_purchasedItems, "_purchasedItems"), HALVO_FIELD(_purchased, "_purchased"))

private:
    // The binary date form: UTC ticks with the local kind.
    std::int64_t _expire = 0;
    std::vector<std::string> _purchasedItems;
    bool _purchased = false;
};

} // namespace Metagame::Offers
