/*
 * Maps a card currency to the column that counts it, through one switch that yields a pointer to
 * the column or null, which GetCount turns into a number.
 */
#include "data/tables/CardPoolData.h"

namespace Metagame::MetagameTablesData::Chests {

// Self is deduced with its constness, so a const row yields a pointer to const and one switch
// could serve both kinds of row.
template <typename Self> auto* CardPoolData::Count(Self& self, Metagame::CurrencyType currencyType) {
    using Metagame::CurrencyType;
    switch (currencyType) {
    case CurrencyType::AleshaSwordCards:
        return &self._aleshaSwordCards;
    case CurrencyType::AleshaArmorCards:
        return &self._aleshaArmorCards;
    case CurrencyType::AleshaShouldersCards:
        return &self._aleshaShouldersCards;
    case CurrencyType::AleshaBraceletsCards:
        return &self._aleshaBraceletsCards;
    case CurrencyType::IlyaSwordCards:
        return &self._ilyaSwordCards;
    case CurrencyType::IlyaArmorCards:
        return &self._ilyaArmorCards;
    case CurrencyType::IlyaShouldersCards:
        return &self._ilyaShouldersCards;
    case CurrencyType::IlyaBraceletsCards:
        return &self._ilyaBraceletsCards;
    case CurrencyType::DobrynyaSwordCards:
        return &self._dobrynyaSwordCards;
    case CurrencyType::DobrynyaArmorCards:
        return &self._dobrynyaArmorCards;
    case CurrencyType::DobrynyaShouldersCards:
        return &self._dobrynyaShouldersCards;
    case CurrencyType::DobrynyaBraceletsCards:
        return &self._dobrynyaBraceletsCards;
    case CurrencyType::BombCards:
        return &self._bombCards;
    case CurrencyType::PotionCards:
        return &self._potionCards;
    default:
        // Every return of an auto* function must deduce the same type. A bare nullptr would not,
        // so it is cast to the type of the other branches.
        return static_cast<decltype(&self._bombCards)>(nullptr);
    }
}

std::int32_t CardPoolData::GetCount(Metagame::CurrencyType currencyType) const {
    const std::int32_t* count = Count(*this, currencyType);
    // A column holding 0 returns 0, so -1 stays distinct from an empty card kind.
    return count == nullptr ? -1 : *count;
}

} // namespace Metagame::MetagameTablesData::Chests
