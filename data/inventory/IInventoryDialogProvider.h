#pragma once

#include "core/asyncs/Promise.h"
#include "platform/localization/LocalizationParams.h"

#include <string>
#include <utility>

namespace Metagame::Inventory {

// A localisation term with the values of its placeholders; the inventory fills the numbered ones "0" and "1".
struct DialogText {
    DialogText() = default;
    DialogText(std::string term)
        : term(std::move(term)) {}

    std::string term;
    Engine::Localization::LocalizationParams parameters;

    bool empty() const { return term.empty(); }
};

// The dialogs through which the inventory tells the player that a price cannot be paid and offers the exchange for
// emeralds. UI::Metagame::InventoryDialogProvider implements it over the map's dialog provider (UI::IDialogProvider,
// with the text settings ShortMonyText, NotEnoughResources and AdditionalPurchase); nothing is bound during start-up.
class IInventoryDialogProvider {
public:
    virtual ~IInventoryDialogProvider() = default;

    virtual DialogText GetShortMoneyText() const = 0;
    // The exchange offer's title.
    virtual DialogText GetNotEnoughResourcesText() const = 0;
    // The exchange offer's text: {0} what is missing, {1} its price in emeralds.
    virtual DialogText GetAdditionalPurchaseText() const = 0;

    // The shared simple dialog; true when the player confirms, false for any other end (closed, cancelled,
    // replaced by another dialog).
    virtual Halvo::Core::Asyncs::Promise<bool> OpenSimpleDialog(const DialogText& title, const DialogText& text) = 0;
    // The short-money pop-up, which closes itself.
    virtual void OpenShortMoneyDialog(const DialogText& text) = 0;
};

} // namespace Metagame::Inventory
