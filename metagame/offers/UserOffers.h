#pragma once

#include "metagame/offers/UserOffer.h"

#include "platform/runtime/JsonFwd.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <string>
#include <vector>

namespace Metagame::Offers {

// The stored record of the user file "UserOffers". Records are held by shared pointer, so a current offer keeps
// its record while later records are added.
struct UserOffers {
    // In the order created.
    std::vector<std::shared_ptr<UserOffer>> userOffers;
    // The category of every offer a record was created for; appended to, never removed from.
    std::vector<std::string> categories;
    // Developers' switch: every active offer is shown.
    bool showAllOffers = false;

    HALVO_FIELDS(UserOffers, HALVO_FIELD(userOffers, "userOffers"), HALVO_FIELD(categories, "categories"),
                 HALVO_FIELD(showAllOffers, "showAllOffers"))
};

// A record is stored as itself; a null one as null, and null reads as a fresh record.
void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<UserOffer>& value);
bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<UserOffer>& value, std::string& error);

} // namespace Metagame::Offers
