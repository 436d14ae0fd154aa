#pragma once

#include "data/inventory/IInventoryDialogProvider.h"

namespace UI {
class IDialogProvider;
}

namespace UI::Metagame {

// The inventory's money dialogs opened through a scene's dialog provider (the map's UI controller): the texts are
// its text settings, and a confirmed exchange offer is the simple dialog's OK. Borrows the provider, which the map
// binds for as long as it is loaded.
class InventoryDialogProvider final : public ::Metagame::Inventory::IInventoryDialogProvider {
public:
    explicit InventoryDialogProvider(IDialogProvider& provider)
        : _provider(provider) {}

    ::Metagame::Inventory::DialogText GetShortMoneyText() const override;
    ::Metagame::Inventory::DialogText GetNotEnoughResourcesText() const override;
    ::Metagame::Inventory::DialogText GetAdditionalPurchaseText() const override;
    // Pending until OK; the inventory ends an offer that another replaces or that it outlives.
    Halvo::Core::Asyncs::Promise<bool> OpenSimpleDialog(const ::Metagame::Inventory::DialogText& title,
                                                        const ::Metagame::Inventory::DialogText& text) override;
    void OpenShortMoneyDialog(const ::Metagame::Inventory::DialogText& text) override;

private:
    IDialogProvider& _provider;
};

} // namespace UI::Metagame
