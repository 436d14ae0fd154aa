/*
 * Adapts the inventory's dialog calls to the scene's dialog provider. Texts cross in both
 * directions as a term with its parameters: settings become DialogText on the way out and are
 * turned back when a dialog opens. OpenSimpleDialog also turns the provider's OK callback into a
 * promise.
 */
#include "ui/metagame/InventoryDialogProvider.h"

#include "core/asyncs/PromiseCompletionSource.h"
#include "ui/metagame/IDialogProvider.h"

#include <memory>

namespace UI::Metagame {
namespace {

using ::Metagame::Inventory::DialogText;

DialogText ToDialogText(LocalizedString text) {
    // The argument was taken by value, so its term and parameters can be moved out.
    DialogText dialogText(std::move(text.term));
    dialogText.parameters = std::move(text.parameters);
    return dialogText;
}

LocalizedString ToLocalized(const DialogText& text) {
    return LocalizedString(text.term, text.parameters);
}

} // namespace

DialogText InventoryDialogProvider::GetShortMoneyText() const {
    return ToDialogText(_provider.GetSettingStringParametr(MetagameTextSettingType::ShortMonyText));
}

DialogText InventoryDialogProvider::GetNotEnoughResourcesText() const {
    return ToDialogText(_provider.GetSettingStringParametr(MetagameTextSettingType::NotEnoughResources));
}

DialogText InventoryDialogProvider::GetAdditionalPurchaseText() const {
    return ToDialogText(_provider.GetSettingStringParametr(MetagameTextSettingType::AdditionalPurchase));
}

Halvo::Core::Asyncs::Promise<bool> InventoryDialogProvider::OpenSimpleDialog(const DialogText& title,
                                                                             const DialogText& text) {
    using Source = Halvo::Core::Asyncs::PromiseCompletionSource<bool>;
    // Shared because the callback outlives this call and has to keep the source alive until OK.
    auto answer = std::make_shared<Source>();
    // Taken before the dialog opens, since OK empties the source.
    Halvo::Core::Asyncs::Promise<bool> confirmed = answer->promise();
    // A second OK finds the source empty.
    _provider.OpenSimpleDialog(ToLocalized(title), ToLocalized(text),
                               [answer] { Source::SafeCompleteAndNull(*answer, true); });
    return confirmed;
}

void InventoryDialogProvider::OpenShortMoneyDialog(const DialogText& text) {
    _provider.OpenShortMoneyDialog(ToLocalized(text));
}

} // namespace UI::Metagame
