#pragma once

#include <memory>
#include <vector>

namespace Metagame::Offers {

class OfferModel;
class UserOffer;

// One current offer: its table row and the player's record of it. Pages, buttons and the carousel share it.
struct RuntimeOffer {
    OfferModel* model = nullptr;
    std::shared_ptr<UserOffer> user;
};

using RuntimeOfferList = std::vector<std::shared_ptr<RuntimeOffer>>;

} // namespace Metagame::Offers
