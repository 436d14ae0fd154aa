#pragma once

#include <string>

namespace Metagame::Offers {

class OfferModel;

// What one condition test is asked: the row under test and the row's value for that condition.
struct CheckOfferArgs {
    const OfferModel* offerModel = nullptr;
    std::string value;
};

} // namespace Metagame::Offers
