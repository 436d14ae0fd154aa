#pragma once

#include "data/tables/IniPair.h"
#include "platform/runtime/Record.h"

#include <string>
#include <string_view>
#include <vector>

namespace Metagame::Offers {

// The free key:value settings of an offer row; the first pair with a key wins.
class OfferConfig {
public:
    std::vector<MetagameTablesData::IniPair> config;

    // The value of the first pair with that key; the empty text when there is none.
    const std::string& operator[](std::string_view key) const;
    // The value as an integer; `defaultValue` when it is empty or no integer.
    int GetInt(std::string_view key, int defaultValue) const;

    bool operator==(const OfferConfig&) const = default;

    HALVO_FIELDS(OfferConfig, HALVO_FIELD(config, "config"))
};

} // namespace Metagame::Offers
