/*
 * Checks and charges prices against the held entries, and builds purchases, upgrades, chest
 * openings and currency exchange on top of that. The purchase paths share one order: CheckPrice,
 * then Payment, then the goods. A Price names its currencies by type, and BuyOperation answers an
 * uncovered one with an exchange offer; an InventoryPrice names them by item id and fails without
 * a dialog. The offer runs as a coroutine kept in _exchangeOffer, which waits for the player's
 * answer before ExchangePrice moves any currency.
 */
#include "data/inventory/Inventory.h"

#include "data/models/ResearchUtils.h"

#include <algorithm>

namespace Metagame::Inventory {

// A currency without an entry counts as not covered, even when the amount asked is 0. A price with
// no currencies is covered, so free goods pass.
bool Inventory::CheckPrice(const Price& price) const {
    for (const PriceCurrency& currency : price.Currencies()) {
        const InventoryItem* held = GetItemByCurrencyType(currency.GetCurrencyType());
        if (held == nullptr || held->Count() < currency.Count()) {
            return false;
        }
    }
    return true;
}

bool Inventory::CheckPrice(const InventoryPrice& price) const {
    for (const InventoryCurrency& currency : price.Currencies()) {
        const InventoryItem* held = GetItem(currency.CurrencyID());
        if (held == nullptr || held->Count() < currency.Count()) {
            return false;
        }
    }
    return true;
}

// A currency without an entry is passed over and nothing is reported back, so callers run
// CheckPrice first.
void Inventory::Payment(const Price& price, Reason reason) {
    for (const PriceCurrency& currency : price.Currencies()) {
        if (InventoryItem* held = GetItemByCurrencyType(currency.GetCurrencyType())) {
            RemoveItem(held, currency.Count(), reason);
        }
    }
}

void Inventory::Payment(const InventoryPrice& price, Reason reason) {
    for (const InventoryCurrency& currency : price.Currencies()) {
        RemoveItem(currency.CurrencyID(), currency.Count(), reason);
    }
}

void Inventory::AddPrice(const InventoryPrice& inventoryPrice, Reason reason) {
    for (const InventoryCurrency& currency : inventoryPrice.Currencies()) {
        AddItem(currency.CurrencyID(), currency.Count(), reason);
    }
}

// The held entry supplies the item id that AddItem needs, so a currency is credited only if it
// already has an entry. Null money adds nothing.
void Inventory::AddCurrencies(const Price* money, Reason reason) {
    if (money == nullptr) {
        return;
    }
    for (const PriceCurrency& currency : money->Currencies()) {
        if (const InventoryItem* held = GetItemByCurrencyType(currency.GetCurrencyType())) {
            AddItem(held->ID(), currency.Count(), reason);
        }
    }
}

// Returns true only if the price was paid in this call. When it is not covered, the action is not
// kept for later: an accepted exchange only credits the missing currencies, and the purchase has
// to be started again.
bool Inventory::BuyOperation(const Price& price, const std::function<void()>& action, Reason reason) {
    if (!CheckPrice(price)) {
        OpenExchangeWindow(price);
        return false;
    }
    Payment(price, reason);
    if (action) {
        action();
    }
    return true;
}

bool Inventory::BuyOperation(const InventoryPrice& price, const std::function<void()>& action, Reason reason) {
    if (!CheckPrice(price)) {
        return false;
    }
    Payment(price, reason);
    if (action) {
        action();
    }
    return true;
}

bool Inventory::CreateItem(const Price& price, std::string_view itemID, Reason reason, std::int32_t count) {
    // Capturing by reference is sound here because BuyOperation runs the action before it returns
    // and does not store it.
    return BuyOperation(
        price, [&] { AddItem(itemID, count, reason); }, reason);
}

bool Inventory::UpgradeItem(const Price& price, std::string_view itemID, Reason reason) {
    return BuyOperation(
        price,
        [&] {
            // An upgrade is one more unit of the item. Being part of the action, the statistics
            // are recorded only for upgrades that were paid, and only if the catalogue knows the
            // item.
            AddItem(itemID, 1, reason);
            const GameItem* item = _metagameData == nullptr ? nullptr : _metagameData->GetGameItem(itemID);
            if (item != nullptr && _upgradeStatistics != nullptr) {
                _upgradeStatistics->AddStatistics(item->GetItemType(), price);
            }
        },
        reason);
}

// Unlike the Price overload, this one records no upgrade statistics.
bool Inventory::UpgradeItem(const InventoryPrice& price, std::string_view itemID, Reason reason) {
    return BuyOperation(
        price, [&] { AddItem(itemID, 1, reason); }, reason);
}

void Inventory::BuyItemsPack(const MetagameTablesData::ItemsPackData& itemsPackData, const Price& price,
                             Reason changeAmountReason) {
    // One price covers the whole pack: either it is paid and each listed item is added, or no item
    // is.
    BuyOperation(
        price,
        [&] {
            for (const MetagameTablesData::ItemPackData& item : itemsPackData.Items) {
                AddItem(item.GetItemID(), item.GetCount(), changeAmountReason);
            }
        },
        changeAmountReason);
}

// A result of 0 means the currency has no rate. The research modifier multiplies the base rate, so
// a rate of 2 with a modifier of 1.5 gives 3; without a research model it stays 2.
float Inventory::GetExchangeRate(CurrencyType currencyType) const {
    const auto found = std::find_if(_exchangeRates.begin(), _exchangeRates.end(),
                                    [currencyType](const auto& rate) { return rate.CurrencyType == currencyType; });
    if (found == _exchangeRates.end()) {
        return 0.0f;
    }
    const float modifier =
        _researchModel == nullptr
            ? 1.0f
            : _researchModel->GetModifier(Laboratory::ResearchUtils::GetResearchTypeByCurrencyType(currencyType));
    return found->Rate * modifier;
}

void Inventory::OpenExchangeWindow(const Price& price) {
    if (CheckPrice(price) || !CanShowDialogs()) {
        return;
    }
    const std::optional<Price> shortPrice = _priceUtils->GetShortCurrencyPrice(price, *this);
    if (!shortPrice) {
        return;
    }
    // From here on, change is what the player would pay and shortPrice what they would receive. An
    // empty change means there is no exchange to offer, and then only a shortage of Emerald alone
    // is reported.
    const Price change = _priceUtils->GetExchangePrice(*shortPrice, *this);
    if (!change.IsEmpty()) {
        DialogText text = _additionalPerchaseText;
        text.parameters.SetParameterValue("0", _priceUtils->GetPriceText(*shortPrice));
        text.parameters.SetParameterValue("1", _priceUtils->GetPriceText(change));
        // One offer is kept at a time: the previous one is terminated before its promise is
        // overwritten.
        if (_exchangeOffer) {
            _exchangeOffer->Terminate();
        }
        _exchangeOffer = OfferExchange(_additionalPerchaseTitle, std::move(text), change, *shortPrice);
        return;
    }
    const auto& missing = shortPrice->Currencies();
    if (missing.size() == 1 && missing.front().GetCurrencyType() == CurrencyType::Emerald) {
        ShowShortMoney(_priceUtils->GetPriceText(*shortPrice));
    }
}

// The parameters are taken by value so that the coroutine owns them. The caller's change and
// shortPrice are locals that are gone by the time the player answers.
Halvo::Core::Asyncs::Promise<> Inventory::OfferExchange(DialogText title, DialogText text, Price change,
                                                        Price shortPrice) {
    Halvo::Core::Asyncs::Promise<bool> answer = _dialogProvider->OpenSimpleDialog(title, text);
    const bool confirmed = co_await std::move(answer);
    if (confirmed) {
        ExchangePrice(change, shortPrice);
    }
}

bool Inventory::ExchangePrice(const Price& changePrice, const Price& money) {
    // The balance may have changed while the dialog was open, so the price is checked again before
    // anything is taken.
    if (CheckPrice(changePrice)) {
        Payment(changePrice, Reason::ExchangeCurrencies);
        AddCurrencies(money, Reason::ExchangeCurrencies);
        return true;
    }
    if (CanShowDialogs()) {
        ShowShortMoney(_priceUtils->GetShortPriceText(changePrice, *this));
    }
    return false;
}

void Inventory::ShowShortMoney(const std::string& priceText) {
    // Works on a copy, so the stored text keeps its placeholder for the next use.
    DialogText text = _shortMoneyText;
    text.parameters.SetParameterValue("0", priceText);
    _dialogProvider->OpenShortMoneyDialog(text);
}

bool Inventory::OpenChestItems(const Price& price, std::string_view itemID, const InventoryItemSet& itemSet,
                               Reason reason) {
    if (!CheckPrice(price)) {
        if (CanShowDialogs()) {
            ShowShortMoney(_priceUtils->GetShortPriceText(price, *this));
        }
        return false;
    }
    // Only a chest held can be opened: an emptied chest entry stays in the list with count 0.
    const InventoryItem* chest = GetItem(itemID);
    if (chest == nullptr || chest->Count() < 1) {
        return false;
    }
    // Both checks lie behind this point, so a refused opening costs neither currency nor chest.
    Payment(price, reason);
    RemoveItem(itemID, 1, reason);
    for (const OpenChestItemInfo& line : itemSet.inventoryItems) {
        AddItem(line.ItemID, line.AdditionalCount, reason);
    }
    return true;
}

bool Inventory::OpenStoreChestItems(const Price& price, const InventoryItemSet& itemSet, Reason reason) {
    if (!CheckPrice(price)) {
        if (CanShowDialogs()) {
            ShowShortMoney(_priceUtils->GetShortPriceText(price, *this));
        }
        return false;
    }
    // Raised once the price is known to be covered but before anything is taken or added, so the
    // hooks see the inventory as it was. A store chest is not a held item, hence no entry is
    // checked or removed.
    _preOperationOpenStoreChestAction.Raise(IncrementCounterInfo(ItemType::StoreChest, 1, reason));
    Payment(price, reason);
    for (const OpenChestItemInfo& line : itemSet.inventoryItems) {
        AddItem(line.ItemID, line.AdditionalCount, reason);
    }
    return true;
}

} // namespace Metagame::Inventory
