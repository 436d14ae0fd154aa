/*
 * Holds one row of card counts, with one column for each of fourteen card currencies. Callers
 * don't name a column: they pass a currency to GetCount, which picks the member. A new card
 * currency therefore needs a member, an entry in the field list and a case in the switch behind
 * GetCount.
 */
#pragma once

#include "data/models/CurrencyType.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>

namespace Metagame::MetagameTablesData::Chests {

// One card pool band: how many cards of each card currency it holds.
class CardPoolData {
public:
    const std::string& ID() const { return _id; }

    // The band's count of a card currency (AleshaSwordCards to PotionCards); -1 for any other currency.
    std::int32_t GetCount(Metagame::CurrencyType currencyType) const;

    // The keys are tied to members by name, not by position: potions stand before bombs here,
    // while the switch in Count takes bombs first.
    HALVO_FIELDS(CardPoolData, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_aleshaSwordCards, "_aleshaSwordCards"),
                 HALVO_FIELD(_aleshaArmorCards, "_aleshaArmorCards"),
                 HALVO_FIELD(_aleshaShouldersCards, "_aleshaShouldersCards"),
                 HALVO_FIELD(_aleshaBraceletsCards, "_aleshaBraceletsCards"),
                 HALVO_FIELD(_ilyaSwordCards, "_ilyaSwordCards"), HALVO_FIELD(_ilyaArmorCards, "_ilyaArmorCards"),
                 HALVO_FIELD(_ilyaShouldersCards, "_ilyaShouldersCards"),
                 HALVO_FIELD(_ilyaBraceletsCards, "_ilyaBraceletsCards"),
                 HALVO_FIELD(_dobrynyaSwordCards, "_dobrynyaSwordCards"),
                 HALVO_FIELD(_dobrynyaArmorCards, "_dobrynyaArmorCards"),
                 HALVO_FIELD(_dobrynyaShouldersCards, "_dobrynyaShouldersCards"),
                 HALVO_FIELD(_dobrynyaBraceletsCards, "_dobrynyaBraceletsCards"),
                 HALVO_FIELD(_potionCards, "_potionCards"), HALVO_FIELD(_bombCards, "_bombCards"))

private:
    // Its return type is deduced from the body, so it can be called only where that body is
    // visible, which is in the .cpp file after the definition.
    template <typename Self> static auto* Count(Self& self, Metagame::CurrencyType currencyType);

    std::string _id;
    // A column left at 0 means the band holds none of that card.
    std::int32_t _aleshaSwordCards = 0;
    std::int32_t _aleshaArmorCards = 0;
    std::int32_t _aleshaShouldersCards = 0;
    std::int32_t _aleshaBraceletsCards = 0;
    std::int32_t _ilyaSwordCards = 0;
    std::int32_t _ilyaArmorCards = 0;
    std::int32_t _ilyaShouldersCards = 0;
    std::int32_t _ilyaBraceletsCards = 0;
    std::int32_t _dobrynyaSwordCards = 0;
    std::int32_t _dobrynyaArmorCards = 0;
    std::int32_t _dobrynyaShouldersCards = 0;
    std::int32_t _dobrynyaBraceletsCards = 0;
    std::int32_t _potionCards = 0;
    std::int32_t _bombCards = 0;
};

} // namespace Metagame::MetagameTablesData::Chests
