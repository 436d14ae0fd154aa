/*
 * Fills the building dialog and then waits for its result. The label, the building view and the
 * fader are optional; the dialog itself is required.
 */
#include "metagame/offers/RewardBuildingDialog.h"

#include "data/tables/MiningBuildingItem.h"

#include <memory>
#include <stdexcept>

namespace Metagame::Offers {

bool RewardBuildingDialog::isPending() const {
    auto* dialog = _rewardDialog.Get();
    return dialog && dialog->isPending();
}

Halvo::Core::Asyncs::Promise<UI::Dialogs::DialogResult>
RewardBuildingDialog::ShowDialog(const MetagameTablesData::InventoryItems::MiningBuildingItem& buildingViewData,
                                 const std::optional<RedirectMapping>& redirect, std::function<void()> initAction) {
    auto* dialog = _rewardDialog.Get();
    if (!dialog)
        throw std::logic_error("RewardBuildingDialog on " + sceneObject().name() + ": set _rewardDialog in the scene");
    // A redirect with an empty title gets the default term, as does a missing redirect.
    if (auto* label = _okButtonText.Get())
        label->SetTerm(redirect && !redirect->title().empty() ? redirect->title() : _defaultOkButtonText);
    if (auto* switcher = _buildingView.Get())
        switcher->SetBuilding(buildingViewData.ID(), buildingViewData.Level());
    // Runs when the contents are set but before the fade and the dialog; RewardController passes
    // its activation here.
    if (initAction)
        initAction();
    // The scope goes with the frame, so a failed or terminated show releases the fader too.
    std::unique_ptr<Halvo::Core::IDisposable> scope;
    if (auto* fader = _fader.Get())
        scope = fader->Fade();
    // Both reference parameters are read only above this wait, so nothing after it depends on the
    // caller's objects.
    const UI::Dialogs::DialogResult result = co_await dialog->ShowDialog();
    co_return result;
}

} // namespace Metagame::Offers
