/*
 * Translates between research types and currencies in both directions. The two functions scan the
 * same table, one matching the first half of each pair and the other the second, so a pair added
 * there works both ways at once.
 */
#include "data/models/ResearchUtils.h"

#include <array>
#include <utility>

namespace Metagame::Laboratory::ResearchUtils {

namespace {

using Metagame::CurrencyType;

// Each research and each currency appears once, which keeps the two lookups exact inverses; with a
// repeated currency the reverse lookup would return just the earlier research. The array size is
// written out, so it has to grow with the list.
constexpr std::array<std::pair<ResearchType, CurrencyType>, 12> Pairs{{
    {ResearchType::GoldResearch, CurrencyType::Gold},
    {ResearchType::HerbageResearch, CurrencyType::Herbage},
    {ResearchType::MetalResearch, CurrencyType::Metal},
    {ResearchType::MineWeaponAlexCard, CurrencyType::AleshaSwordCards},
    {ResearchType::MineArmorAlexCard, CurrencyType::AleshaArmorCards},
    {ResearchType::MineShouldersAlexCard, CurrencyType::AleshaShouldersCards},
    {ResearchType::MineWeaponDobrynyaCard, CurrencyType::DobrynyaSwordCards},
    {ResearchType::MineArmorDobrynyaCard, CurrencyType::DobrynyaArmorCards},
    {ResearchType::MineShouldersDobrynyaCard, CurrencyType::DobrynyaShouldersCards},
    {ResearchType::MineWeaponIlyaCard, CurrencyType::IlyaSwordCards},
    {ResearchType::MineArmorIlyaCard, CurrencyType::IlyaArmorCards},
    {ResearchType::MineShouldersIlyaCard, CurrencyType::IlyaShouldersCards},
}};

} // namespace

CurrencyType GetCurrencyTypeByResearchType(ResearchType researchType) {
    for (const auto& [research, currency] : Pairs) {
        if (research == researchType)
            return currency;
    }
    return CurrencyType::Unknown;
}

ResearchType GetResearchTypeByCurrencyType(CurrencyType currencyType) {
    for (const auto& [research, currency] : Pairs) {
        if (currency == currencyType)
            return research;
    }
    return ResearchType::Unknown;
}

} // namespace Metagame::Laboratory::ResearchUtils
