/*
 * Keeps one condition as two plain strings and converts it to and from the tables' key and value
 * pair.
 */
#pragma once

#include "data/tables/IniPair.h"
#include "platform/runtime/Record.h"

#include <string>
#include <utility>

namespace Metagame::Offers {

// One named condition of an offer row, a "name:value" line of its conditions cell.
struct OfferCondition {
    std::string conditionName;
    std::string conditionValue;

    OfferCondition() = default;
    OfferCondition(std::string name, std::string value)
        : conditionName(std::move(name))
        , conditionValue(std::move(value)) {}

    // Copies both texts unchanged, with no trimming or checks, so Format gives back an equal pair:
    // {"a", "5"} returns as {"a", "5"}.
    static OfferCondition Parse(const MetagameTablesData::IniPair& pair) { return {pair.key, pair.value}; }
    MetagameTablesData::IniPair Format() const { return {conditionName, conditionValue}; }

    bool operator==(const OfferCondition&) const = default;

    HALVO_FIELDS(OfferCondition, HALVO_FIELD(conditionName, "conditionName"),
                 HALVO_FIELD(conditionValue, "conditionValue"))
};

} // namespace Metagame::Offers
