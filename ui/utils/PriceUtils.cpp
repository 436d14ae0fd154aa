/*
 * Turns prices into display text, measures them against an inventory and reads them from table
 * cells. GetShortPrice does the comparison that the other two shortage calls build on, one
 * printing its result and the other picking a single entry. Both parsers drop a whole cell for one
 * bad entry, and table code reaches them through the functions that InstallPriceParsers sets.
 */
#include "ui/utils/PriceUtils.h"

#include "data/models/Amount.h"
#include "data/models/ResearchType.h"
#include "data/tables/IniParser.h"
#include "data/tables/InventoryPriceParser.h"
#include "data/tables/PriceParser.h"
#include "platform/runtime/Culture.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/NumberParse.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace UI::Utils {
namespace {

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. `from` must not be empty, or the loop would never end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Saturates instead of wrapping: a float quotient may lie beyond the 32-bit range.
std::int32_t ToAmount(float value) {
    if (std::isnan(value))
        return 0;
    // A float cannot hold 2147483647, so the test uses 2^31, the first value that no longer fits.
    // Casting a float outside the range is undefined behaviour, hence the checks before the cast.
    if (value >= 2147483648.0f)
        return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0f)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// Rounds toward positive infinity to a whole number, from the exact text ("149.5" -> 150, "149.00" -> 149,
// "-0.5" -> 0).
Runtime::Decimal Ceiling(const Runtime::Decimal& value) {
    const std::string text = value.ToString();
    const std::size_t mark = text.find('.');
    if (mark == std::string::npos)
        return value;
    const std::optional<std::int64_t> whole = Runtime::ParseInt64(std::string_view(text).substr(0, mark));
    if (!whole)
        return value;
    const Runtime::Decimal truncated(*whole);
    // Cutting off the fraction already rounds a negative value up (-1.5 gives -1), so only a
    // positive value with a real fraction gets the extra 1. Comparing with the full value keeps
    // 149.00 at 149.
    return truncated == value || text.front() == '-' ? truncated : Runtime::Decimal(*whole + 1);
}

// Accepts a currency by name or by its number. A number counts only if a declared member has it,
// so a stray one is refused instead of becoming an undeclared enum value.
std::optional<::Metagame::CurrencyType> ParseCurrency(std::string_view key) {
    if (const auto named = Runtime::EnumParse<::Metagame::CurrencyType>(key))
        return named;
    const std::optional<std::int32_t> number = Runtime::ParseInt(key);
    if (!number)
        return std::nullopt;
    for (const auto& member : Runtime::EnumMembers<::Metagame::CurrencyType>()) {
        if (static_cast<std::int32_t>(member.value) == *number)
            return member.value;
    }
    return std::nullopt;
}

} // namespace

// Both GetPriceText overloads leave out the amount as well as the tag when this returns none, so a
// new currency stays invisible in price texts until it has a case here.
std::optional<int> PriceUtils::GetSpriteIndex(::Metagame::CurrencyType currencyType) {
    using ::Metagame::CurrencyType;
    switch (currencyType) {
    case CurrencyType::Gold:
        return 0;
    case CurrencyType::Emerald:
        return 1;
    case CurrencyType::Herbage:
        return 2;
    case CurrencyType::Metal:
        return 3;
    case CurrencyType::Scrolls:
        return 4;
    case CurrencyType::BigRacingWheels:
        return 5;
    case CurrencyType::DarkCrystals:
        return 6;
    case CurrencyType::LotteryTickets:
        return 7;
    case CurrencyType::HorseOnThroneFlowers:
        return 8;
    case CurrencyType::PupZemliStones:
        return 13;
    default:
        return std::nullopt;
    }
}

std::string PriceUtils::GetPriceText(const ::Metagame::Price& price) {
    std::string text;
    const auto& currencies = price.Currencies();
    for (std::size_t i = 0; i < currencies.size(); ++i) {
        if (const std::optional<int> sprite = GetSpriteIndex(currencies[i].GetCurrencyType())) {
            text += std::to_string(currencies[i].Count());
            text += "<sprite=" + std::to_string(*sprite) + ">";
        }
        // The blank depends on the position alone: an entry without a sprite leaves two blanks in
        // a row when it stands in the middle, and a trailing one when it comes second to last
        // before another such entry.
        if (i + 1 < currencies.size())
            text += ' ';
    }
    return text;
}

std::string PriceUtils::GetPriceText(std::string_view format, std::string_view currencyFormat,
                                     const ::Metagame::Price& price) {
    std::string text;
    const auto& currencies = price.Currencies();
    for (std::size_t i = 0; i < currencies.size(); ++i) {
        if (const std::optional<int> sprite = GetSpriteIndex(currencies[i].GetCurrencyType())) {
            // With the formats "x{0}" and "[{0}]", 150 Gold becomes "x150[0]".
            text += Runtime::Format(format, std::to_string(currencies[i].Count()));
            text += Runtime::Format(currencyFormat, std::to_string(*sprite));
        }
        if (i + 1 < currencies.size())
            text += ' ';
    }
    return text;
}

::Metagame::Price PriceUtils::GetShortPrice(const ::Metagame::Price& price,
                                          const ::Metagame::IPriceInventory& inventory) {
    ::Metagame::Price shortPrice;
    for (const ::Metagame::PriceCurrency& entry : price.Currencies()) {
        const ::Metagame::MetagameTablesData::InventoryItems::InventoryItem* item =
            inventory.GetItemByCurrencyType(entry.GetCurrencyType());
        const std::int32_t held = item ? item->Count() : 0;
        // With 30 held, a price of 100 leaves an entry of 70; with 100 held it leaves none, so a
        // fully covered price comes back empty. The held count is widened to 64 bits before it is
        // negated, since the lowest 32-bit value has no positive counterpart.
        if (held < entry.Count()) {
            shortPrice.Currencies().emplace_back(entry.GetCurrencyType(),
                                                 ::Metagame::AddAmount(entry.Count(), -std::int64_t{held}));
        }
    }
    return shortPrice;
}

std::string PriceUtils::GetShortPriceText(const ::Metagame::Price& price,
                                          const ::Metagame::IPriceInventory& inventory) {
    return GetPriceText(GetShortPrice(price, inventory));
}

std::optional<::Metagame::Price> PriceUtils::GetShortCurrencyPrice(const ::Metagame::Price& price,
                                                                   const ::Metagame::IPriceInventory& inventory) {
    const ::Metagame::Price shortPrice = GetShortPrice(price, inventory);
    const ::Metagame::PriceCurrency* candidate = nullptr;
    for (const ::Metagame::PriceCurrency& entry : shortPrice.Currencies()) {
        // Raw counts are compared across currencies, whatever each is worth: 70 Gold short wins
        // over 5 Emerald short. The strict comparison keeps the first of equal shortages.
        if (candidate ? entry.Count() > candidate->Count() : entry.Count() > 0)
            candidate = &entry;
    }
    if (!candidate)
        return std::nullopt;
    // The candidate points into the local shortPrice, so the entry has to be copied out before
    // returning.
    return ::Metagame::Price(*candidate);
}

::Metagame::Price PriceUtils::GetExchangePrice(const ::Metagame::Price& price,
                                             const ::Metagame::IPriceInventory& inventory) {
    ::Metagame::Price exchange;
    for (const ::Metagame::PriceCurrency& entry : price.Currencies()) {
        const float rate = inventory.GetExchangeRate(entry.GetCurrencyType());
        // A rate of 0 marks a currency that cannot be exchanged; skipping it also avoids a
        // division by zero.
        if (rate == 0.0f)
            continue;
        // The rate is the number of units one emerald stands for. 250 Gold at rate 100 gives 2.5,
        // so 3 emeralds; a second entry that also comes to 2.5 adds 3 more, making 6 where
        // rounding the sum would give 5.
        const float quotient = static_cast<float>(entry.Count()) / rate;
        exchange.Add(::Metagame::PriceCurrency(::Metagame::CurrencyType::Emerald, ToAmount(std::ceil(quotient))));
    }
    return exchange;
}

std::string PriceUtils::FormatIAPPrice(std::optional<std::string_view> isoCurrencyCode, const Runtime::Decimal& price,
                                       std::optional<std::string_view> localizedPrice) {
    if (!isoCurrencyCode || !localizedPrice)
        return {};
    // Passing "{0}" as the second argument writes it out literally, which keeps the placeholder
    // for the caller. A price of 149.5 becomes 150 followed by the tag of sprite 0. These sprite
    // numbers do not come from GetSpriteIndex, which gives 0 to Gold.
    if (*isoCurrencyCode == "RUR" || *isoCurrencyCode == "RUB")
        return Runtime::Format("{0}<sprite=0 {1}>", Ceiling(price).ToString(), "{0}");
    if (*isoCurrencyCode == "EUR") {
        std::string amount = price.ToString();
        // Euro prices keep their fraction, so 4.99 shows as 4,99 where the current culture uses a
        // decimal comma.
        ReplaceAll(amount, ".", Runtime::Culture::Current().decimalMark);
        return Runtime::Format("{0}<sprite=1 {1}>", amount, "{0}");
    }
    std::string text(*localizedPrice);
    ReplaceAll(text, "\n", "");
    ReplaceAll(text, ".00", "");
    ReplaceAll(text, ",00", "");
    // For other codes the currency sign is swapped where it stands, before or after the amount. No
    // Format call runs here, so "{0}" is plain text and survives.
    ReplaceAll(text, "\u20BD", "<sprite=0 {0}>");
    ReplaceAll(text, "\u20AC", "<sprite=1 {0}>");
    return text;
}

std::optional<::Metagame::Price> PriceUtils::ParsePrice(std::string_view strPrice) {
    const auto pairs = ::Metagame::MetagameTablesData::IniParser<>::Parse(strPrice);
    if (pairs.empty())
        return std::nullopt;
    ::Metagame::Price price;
    for (const auto& pair : pairs) {
        const std::optional<::Metagame::CurrencyType> currency = ParseCurrency(pair.key);
        const std::optional<std::int32_t> amount = Runtime::ParseInt(pair.value);
        // One bad pair rejects the cell, since a price made of the remaining pairs would be too
        // low. An empty cell also gives none, but without a log entry.
        if (!currency || !amount) {
            Runtime::Log::Error(Runtime::Format("PriceUtils.ParsePrice: \"{0}:{1}\" is not a currency and an amount "
                                                "in the price cell \"{2}\"; the cell gives no price",
                                                pair.key, pair.value, strPrice));
            return std::nullopt;
        }
        price.Add(::Metagame::PriceCurrency(*currency, *amount));
    }
    return price;
}

std::optional<::Metagame::InventoryPrice>
PriceUtils::ParseInventoryPrice(std::string_view strPrice, const ::Metagame::Laboratory::ResearchModel* researchModel) {
    const auto pairs = ::Metagame::MetagameTablesData::IniParser<>::Parse(strPrice);
    if (pairs.empty())
        return std::nullopt;
    ::Metagame::InventoryPrice price;
    for (const auto& pair : pairs) {
        std::optional<std::int32_t> amount = Runtime::ParseInt(pair.value);
        if (!amount) {
            Runtime::Log::Error(Runtime::Format("PriceUtils.ParseInventoryPrice: \"{0}\" of \"{1}\" is not an amount "
                                                "in the price cell \"{2}\"; the cell gives no price",
                                                pair.value, pair.key, strPrice));
            return std::nullopt;
        }
        // Only this key is scaled, and only after its amount has parsed as a whole number; without
        // a model the table's amount stands. Keys are taken as written, with no check that such an
        // item exists.
        if (researchModel && pair.key == "Currency_Gold")
            amount = researchModel->ModifyValue(::Metagame::Laboratory::ResearchType::GoldResearch,
                                                static_cast<float>(*amount));
        price.Add(::Metagame::InventoryCurrency(pair.key, *amount));
    }
    return price;
}

// The lambdas capture nothing, so they depend on no object's lifetime, and a second call just sets
// the same readers again.
void InstallPriceParsers() {
    ::Metagame::MetagameTablesData::PriceParser::Set(
        [](std::string_view cell) { return PriceUtils::ParsePrice(cell); });
    ::Metagame::MetagameTablesData::InventoryPriceParser::Set(
        [](std::string_view cell, const ::Metagame::Laboratory::ResearchModel* researchModel) {
            return PriceUtils::ParseInventoryPrice(cell, researchModel);
        });
}

} // namespace UI::Utils
