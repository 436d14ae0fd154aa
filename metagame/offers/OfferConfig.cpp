/*
 * Looks settings up by scanning the pairs in order; integer reads go through the same text lookup.
 */
#include "metagame/offers/OfferConfig.h"

#include "platform/runtime/NumberParse.h"

namespace Metagame::Offers {

const std::string& OfferConfig::operator[](std::string_view key) const {
    // Static, so the returned reference outlives the call.
    static const std::string none;
    for (const MetagameTablesData::IniPair& pair : config)
        if (pair.key == key)
            return pair.value;
    return none;
}

int OfferConfig::GetInt(std::string_view key, int defaultValue) const {
    return Runtime::ParseInt((*this)[key]).value_or(defaultValue);
}

} // namespace Metagame::Offers
