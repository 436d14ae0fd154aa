/*
 * Opens the chests that offers hand out and previews a chest before it is opened. OpenChest looks
 * the chest up, draws its contents, waits for CheckSpaceAsync and then grants and shows the same
 * drawn set. A failed step answers false, and only a completed grant answers true. The preview is
 * separate: it needs neither the inventory nor a page's steps, just a pop-up and the tables.
 */
#include "metagame/offers/OfferChestSteps.h"

#include "metagame/offers/OffersController.h"

#include "data/chests/ChestUtils.h"
#include "data/inventory/Inventory.h"
#include "data/inventory/InventoryItemSet.h"
#include "data/models/ChangeAmountReason.h"
#include "data/models/EntityType.h"
#include "data/models/Price.h"
#include "data/tables/ChestData.h"
#include "data/tables/MetagameData.h"
#include "data/views/ChestFillingInfo.h"
#include "platform/runtime/Log.h"
#include "ui/metagame/IChestInfoPopup.h"
#include "ui/metagame/IChestOpeningWindow.h"
#include "ui/metagame/NoSpaceInStoragePopup.h"

#include <memory>

namespace Metagame::Offers {
namespace {

using Halvo::Core::Asyncs::Promise;
using Inventory::StorageFillType;
using UI::Metagame::Windows::MainWindow::DialogResult;

constexpr float ChestInfoFade = 0.15f;

} // namespace

// Both parameters are taken by value because the coroutine reads them after its wait, when the
// caller's own copies may be gone. The inventory is a plain pointer inside them, so it has to
// outlive the run.
Promise<bool> OfferChestSteps::OpenChest(OfferChestSteps steps, std::string chestId) {
    const MetagameTablesData::MetagameData* data = steps.metagameData.Get();
    Inventory::Inventory* items = steps.inventory;
    if (!data || !items) {
        Runtime::Log::Error(steps.owner + " '" + steps.pageName + "': no tables or inventory to open chest '" +
                            chestId + "' with");
        co_return false;
    }
    // A chest the tables do not know would grant nothing and still count as opened.
    if (!Chests::ChestUtils::GetChestData(*data, chestId)) {
        Runtime::Log::Error(steps.owner + ": offer '" + steps.offerId + "' names chest '" + chestId +
                            "', which the chest table lacks; the chest stays closed");
        co_return false;
    }
    // Drawn before the storage check, as every chest is.
    auto set = std::make_shared<Inventory::InventoryItemSet>();
    Chests::ChestUtils::GenerateChestItemSet(*data, *items, chestId, *set);
    Promise<bool> space = CheckSpaceAsync(steps, chestId);
    const bool room = co_await space;
    if (!room)
        co_return false;
    // A refusal here ends the run before the window opens, so the player is not shown contents
    // that were not granted.
    if (!items->OpenStoreChestItems(Price(), *set,
                                    MetagameTablesData::InventoryItems::ChangeAmountReason::GetChestByAdsOffer))
        co_return false;
    // The window only displays the set. The grant stands without it, so the answer is still true.
    if (auto* window = steps.chestOpeningWindow.Get())
        window->Open(set);
    else
        Runtime::Log::Warning(steps.owner + " '" + steps.pageName + "': no chest-opening window to show chest '" +
                              chestId + "'; its contents were granted");
    co_return true;
}

Promise<bool> OfferChestSteps::CheckSpaceAsync(OfferChestSteps steps, std::string chestId) {
    const MetagameTablesData::MetagameData* data = steps.metagameData.Get();
    const Inventory::Inventory* items = steps.inventory;
    if (!data || !items)
        co_return false;
    // NotFull is the only value that lets the chest through; the rest lead to the pop-up or,
    // without one, to a log line.
    const StorageFillType fill = Chests::ChestUtils::CheckSpace(*data, *items, chestId);
    if (fill == StorageFillType::NotFull)
        co_return true;
    UI::Metagame::Windows::MainWindow::NoSpaceInStoragePopup* popup = steps.noSpaceInStoragePopup.Get();
    if (!popup) {
        Runtime::Log::Warning(steps.owner + " '" + steps.pageName +
                              "': the storages are full and there is no storage-full "
                              "pop-up to say so");
        co_return false;
    }
    // MetalFull names the Mine as the building to upgrade; any other full state names the Ferma.
    const EntityType building = fill == StorageFillType::MetalFull ? EntityType::Mine : EntityType::Ferma;
    Promise<DialogResult> dialog = popup->ShowDialog(building);
    const DialogResult answer = co_await dialog;
    if (answer == DialogResult::Ok) {
        // Looked up again because the pop-up may have been destroyed while its answer was awaited.
        // Ok still ends in false: the chest is not retried after the upgrade window is requested.
        if (auto* shown = steps.noSpaceInStoragePopup.Get())
            shown->InvokeOpenUpgradeStorageWindowEvent();
        if (OffersController* offers = steps.offersController.Get())
            offers->CloseWindow();
    }
    co_return false;
}

void OfferChestSteps::ShowChestInfoPopup(UI::Metagame::IChestInfoPopup* popup,
                                         const MetagameTablesData::MetagameData* metagameData,
                                         const std::string& chestId, const std::string& owner,
                                         const std::string& pageName) {
    if (!popup) {
        Runtime::Log::Warning(owner + " '" + pageName + "': no chest preview pop-up to show chest '" + chestId + "'");
        return;
    }
    const auto* row = metagameData ? Chests::ChestUtils::GetChestData(*metagameData, chestId) : nullptr;
    // Missing tables are treated like an unknown chest. The info is set before the pop-up opens,
    // so it does not fade in with an earlier chest's contents.
    auto info = row ? std::make_shared<ChestFillingInfo>(*row, nullptr) : std::make_shared<ChestFillingInfo>();
    popup->SetInfo(info);
    popup->OpenWithFade(ChestInfoFade);
}

} // namespace Metagame::Offers
