/*
 * Runs the promo code flow of the library panel: Refresh brings the code, the day's counts and the
 * enter button up to date, and EnterPromo checks a typed code and pays out its chest. Rules and
 * progress sit behind the controller, while a derived panel supplies the text views. Services
 * arrive through the Inject overloads and may be null, so the public methods test the controller
 * first. Order matters in EnterPromo: the reward row depends on the level before the code raises
 * it, and the raise depends on the count after the code is recorded.
 */
#include "metagame/promocode/LibraryBuildingPanel.h"

#include "metagame/promocode/EnterPromoCodeButton.h"
#include "metagame/promocode/IPromoCodeRoot.h"
#include "metagame/promocode/LibraryButtonStatePanel.h"
#include "metagame/promocode/PromoCodeAnalytics.h"
#include "metagame/promocode/PromoCodeController.h"
#include "metagame/promocode/SharePromoButton.h"

#include "data/chests/ChestUtils.h"
#include "data/inventory/Inventory.h"
#include "data/inventory/InventoryItemSet.h"
#include "data/tables/MetagameData.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TimeSpan.h"
#include "ui/metagame/IChestOpeningWindow.h"
#include "ui/metagame/SimpleDialog.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

namespace Metagame::PromoCode {

void LibraryBuildingPanel::Inject(PromoCodeController* controller) {
    _controller = controller;
}

void LibraryBuildingPanel::Inject(UI::Metagame::Windows::MainWindow::IChestOpeningWindow* window) {
    _chestOpeningWindow = window;
}

void LibraryBuildingPanel::Inject(UI::Metagame::Windows::MainWindow::SimpleDialog* dialog) {
    _simpleDialog = dialog;
}

void LibraryBuildingPanel::Awake() {
    // The subscription is held in _stateChanged, so it ends with the panel; the handler itself
    // captures nothing.
    if (LibraryButtonStatePanel* tabs = _statePanel.Get())
        _stateChanged = tabs->StateChanged.SubscribeScoped(
            [](LibraryPanelState state) { PromoCodeAnalytics::ReportLibraryState(state); });
}

void LibraryBuildingPanel::Refresh(bool buildingUnlocked) {
    PromoCodeController* controller = _controller.Get();
    if (!controller)
        return;
    if (buildingUnlocked)
        controller->ShowDialogIfNeeded();
    // A new code is drawn before anything is shown, so that the label and the share button below
    // both get the fresh one.
    if (controller->ShouldRefresh()) {
        controller->RefreshPromo();
        if (LibraryButtonStatePanel* tabs = _statePanel.Get())
            tabs->SetNewPromoDot();
    }
    ShowCode(controller->CurrentPromo());
    if (SharePromoButton* share = _shareButton.Get())
        share->SetCode(controller->CurrentPromo());
    ShowEnteredToday(controller->TodayEnteredCodes(), controller->MaxPromoCodes());
    RefreshEnterButton();
}

void LibraryBuildingPanel::RefreshEnterButton() {
    const PromoCodeController* controller = _controller.Get();
    if (EnterPromoCodeButton* button = _enterButton.Get())
        button->SetState(controller && controller->CanEnterPromo() && !EnteredCode().empty());
}

// Finds the row of the next level: level 3 looks for day 4. Null without rewards or a matching
// row. It uses _controller unchecked, so a caller must have tested it first, as EnterPromo does.
const MetagameTablesData::PromoDailyRewardsConfig* LibraryBuildingPanel::RewardRow() const {
    if (!_dailyRewards)
        return nullptr;
    // At the highest level CurrentBuildingLevel is -1: the row of day 0.
    const std::int32_t day = _controller->CurrentBuildingLevel() + 1;
    const auto row = std::find_if(
        _dailyRewards->begin(), _dailyRewards->end(),
        [day](const MetagameTablesData::PromoDailyRewardsConfig& config) { return config.RewardDay() == day; });
    return row == _dailyRewards->end() ? nullptr : &*row;
}

void LibraryBuildingPanel::EnterPromo() {
    PromoCodeController* controller = _controller.Get();
    if (!controller || !controller->CanEnterPromo())
        return;
    const std::string code = EnteredCode();
    const ValidationResult result = controller->ValidatePromo(code);
    if (result != ValidationResult::Passed) {
        if (auto* dialog = _simpleDialog.Get()) {
            // The dialog's callback may run after the panel is gone, so it holds an ObjectRef and
            // looks the panel up again instead of capturing this.
            const Engine::ObjectRef<LibraryBuildingPanel> self(this);
            dialog->Open(_errorTitle, result == ValidationResult::FailedByRepetition ? _repetitionText : _wrongCodeText,
                         [self] {
                             if (LibraryBuildingPanel* panel = self.Get())
                                 panel->ClearEnteredCode();
                         });
        }
        return;
    }
    // The chest is settled before the code is recorded, so an accepted code always opens one.
    const MetagameTablesData::PromoDailyRewardsConfig* row = RewardRow();
    if (!row) {
        Runtime::Log::Error("LibraryBuildingPanel: no daily reward row for day " +
                            std::to_string(controller->CurrentBuildingLevel() + 1) + "; the code is refused unused");
        return;
    }
    const std::optional<std::string> chest = row->GetRandomChest();
    if (!chest || !_metagameData || !_inventory) {
        Runtime::Log::Error("LibraryBuildingPanel: no chest to give for the code; it is refused unused");
        return;
    }
    controller->UseCode(code);
    // Shared with the window, which opens before the items are added; without a window the items
    // are still added.
    auto set = std::make_shared<Inventory::InventoryItemSet>();
    Chests::ChestUtils::GenerateChestItemSet(*_metagameData, *_inventory, *chest, *set);
    if (auto* window = _chestOpeningWindow.Get())
        window->Open(set);
    _inventory->OpenStoreChestItems(Price(), *set,
                                    MetagameTablesData::InventoryItems::ChangeAmountReason::GlimwickPromoOffer);
    // Must follow UseCode, because CanUpBuilding holds only while today's count is exactly 1.
    if (controller->CanUpBuilding()) {
        if (_root)
            _root->UpgradeItem(_libraryItemId);
        controller->IncreaseBuildingLevel();
    } else {
        ShowEnteredToday(controller->TodayEnteredCodes(), controller->MaxPromoCodes());
    }
    ClearEnteredCode();
    RefreshEnterButton();
}

std::string LibraryBuildingPanel::RefreshTimeText() const {
    const PromoCodeController* controller = _controller.Get();
    if (!controller)
        return "00:00:00";
    // Clamped at zero, so a refresh time already past reads 00:00:00 and not negative numbers.
    const std::int64_t left =
        std::max<std::int64_t>(0, controller->RefreshTime().Ticks() - Runtime::DateTime::UtcNow().Ticks());
    const std::int64_t seconds = left / Runtime::TimeSpan::TicksPerSecond;
    char text[16];
    // 3725 seconds give 01:02:05. Hours are taken modulo 24, which keeps the text at eight
    // characters, within the buffer.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600 % 24),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

} // namespace Metagame::PromoCode
