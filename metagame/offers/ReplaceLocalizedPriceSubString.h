#pragma once

#include "platform/runtime/Record.h"

#include <string>
#include <string_view>
#include <utility>

namespace Metagame::Offers {

// One substitution in a store's price text.
class ReplaceLocalizedPriceSubString {
public:
    ReplaceLocalizedPriceSubString() = default;
    ReplaceLocalizedPriceSubString(std::string origin, std::string replace)
        : _origin(std::move(origin))
        , _replace(std::move(replace)) {}

    const std::string& origin() const { return _origin; }
    const std::string& replacement() const { return _replace; }

    // Every occurrence of the origin replaced; empty for an empty value or origin-free text left as it is. An
    // origin that is a decimal tail (a '.' or ',' and digits, as ".00") replaces only where a digit precedes it
    // and none follows, so the thousands of "1,000" stay.
    std::string Replace(std::string_view value) const;

    HALVO_FIELDS(ReplaceLocalizedPriceSubString, HALVO_FIELD(_origin, "_origin"), HALVO_FIELD(_replace, "_replace"))

private:
    std::string _origin;
    std::string _replace;
};

} // namespace Metagame::Offers
