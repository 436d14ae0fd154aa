/*
 * Interface for making promo codes, one string for each call.
 */
#pragma once

#include <string>

namespace Metagame::PromoCode {

class IPromoGenerator {
public:
    virtual ~IPromoGenerator() = default;
    virtual std::string GeneratePromo() = 0;
};

} // namespace Metagame::PromoCode
