#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Metagame::PromoCode {

// One column of words: what codes are drawn from and checked against.
class IPromoSource {
public:
    virtual ~IPromoSource() = default;
    virtual std::string GetNextWord() = 0;
    virtual bool IsValid(std::string_view word) const = 0;
    // Every word of the column, in its order.
    virtual const std::vector<std::string>& AllWords() const = 0;
};

} // namespace Metagame::PromoCode
