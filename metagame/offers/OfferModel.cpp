/*
 * Turns an offer row's item ids, config and conditions into cell text and back. Each setter
 * replaces the whole stored collection with what the text parses to, so no earlier entry is kept.
 * The converters for ids and conditions are built on first use and shared by all rows, so they
 * must hold no data of a single row.
 */
#include "metagame/offers/OfferModel.h"

#include "data/tables/IniFormatter.h"
#include "data/tables/IniParser.h"

namespace Metagame::Offers {

using MetagameTablesData::IniFormatter;
using MetagameTablesData::IniPair;
using MetagameTablesData::IniParser;

std::string OfferModel::itemsIdsString() const {
    // An id has no value of its own, so it is paired with an empty one.
    static const IniFormatter<std::string> formatter([](const std::string& id) { return IniPair(id, {}); });
    return formatter.Format(_itemsIds);
}

void OfferModel::SetItemsIdsString(std::string_view text) {
    static const IniParser<std::string> parser([](const IniPair& pair) { return pair.key; });
    _itemsIds = parser.Parse(text);
}

std::string OfferModel::configString() const {
    return IniParser<>::Format(_config.config);
}

void OfferModel::SetConfigString(std::string_view text) {
    _config.config = IniParser<>::Parse(text);
}

std::string OfferModel::conditionsString() const {
    static const IniFormatter<OfferCondition> formatter(
        [](const OfferCondition& condition) { return condition.Format(); });
    return formatter.Format(_conditions);
}

void OfferModel::SetConditionsString(std::string_view text) {
    static const IniParser<OfferCondition> parser(&OfferCondition::Parse);
    _conditions = parser.Parse(text);
}

} // namespace Metagame::Offers
