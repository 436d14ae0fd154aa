/*
 * Keeps one offer's expiry and purchases. The expiry is stored as a binary number and turned back
 * into a date on each read, and a purchase is either the whole offer or single item ids.
 */
#include "metagame/offers/UserOffer.h"

#include "core/time/GameDateTime.h"

#include <algorithm>
#include <utility>

namespace Metagame::Offers {

UserOffer::UserOffer(std::string id, Runtime::DateTime expire)
    : id(std::move(id)) {
    SetExpire(expire);
}

Runtime::DateTime UserOffer::expire() const {
    // A stored number that is no valid date gives the default date instead of failing.
    return Runtime::DateTime::TryFromBinary(_expire).value_or(Runtime::DateTime()).ToLocalTime();
}

void UserOffer::SetExpire(Runtime::DateTime value) {
    // An unspecified kind is stamped local, so 18:00 stays 18:00 and is not shifted.
    if (value.Kind() != Runtime::DateTimeKind::Utc)
        value = Runtime::DateTime::SpecifyKind(value, Runtime::DateTimeKind::Local);
    _expire = value.ToLocalTime().ToBinary();
}

std::string UserOffer::expireDate() const {
    return expire().ToString();
}

bool UserOffer::IsExpired() const {
    return Halvo::Core::TimeUtils::GameDateTime::Now() > expire();
}

void UserOffer::SetItemPurchased(const std::string& item) {
    // Buying the same item twice lists it once.
    if (std::find(_purchasedItems.begin(), _purchasedItems.end(), item) == _purchasedItems.end())
        _purchasedItems.push_back(item);
}

bool UserOffer::IsPurchased(std::string_view item) const {
    return _purchased || std::find(_purchasedItems.begin(), _purchasedItems.end(), item) != _purchasedItems.end();
}

bool UserOffer::IsPurchased(const std::vector<OfferItemsModel*>& items) const {
    if (_purchased)
        return true;
    // all_of is true for an empty list, which would otherwise count as bought.
    if (items.empty())
        return false;
    return std::all_of(items.begin(), items.end(), [&](const OfferItemsModel* row) {
        return row && std::find(_purchasedItems.begin(), _purchasedItems.end(), row->id()) != _purchasedItems.end();
    });
}

} // namespace Metagame::Offers
