#pragma once

#include <string>
#include <vector>

namespace Metagame::PromoCode {

// The full word list of one column.
class IPromoResolver {
public:
    virtual ~IPromoResolver() = default;
    virtual std::vector<std::string> ResolveWords() const = 0;
};

} // namespace Metagame::PromoCode
