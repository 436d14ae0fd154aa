#pragma once

#include "core/asyncs/Promise.h"
#include "platform/engine/ObjectRef.h"

#include <string>

namespace UI::Metagame {
class IChestInfoPopup;
}
namespace UI::Metagame::Windows::MainWindow {
class IChestOpeningWindow;
class NoSpaceInStoragePopup;
} // namespace UI::Metagame::Windows::MainWindow
namespace Metagame::Inventory {
class Inventory;
}
namespace Metagame::MetagameTablesData {
class MetagameData;
}

namespace Metagame::Offers {

class OffersController;

// What the pages that hand out free chests open them with. `owner` and `pageName` only name the page in the log.
struct OfferChestSteps {
    Engine::ObjectRef<MetagameTablesData::MetagameData> metagameData;
    Inventory::Inventory* inventory = nullptr;
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::IChestOpeningWindow> chestOpeningWindow;
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::NoSpaceInStoragePopup> noSpaceInStoragePopup;
    Engine::ObjectRef<OffersController> offersController;
    std::string owner;
    std::string pageName;
    std::string offerId;

    // Generates the chest's contents, then grants them when the storages have room; false when nothing was
    // granted.
    static Halvo::Core::Asyncs::Promise<bool> OpenChest(OfferChestSteps steps, std::string chestId);
    // True when the storages take the chest; otherwise asks the storage-full pop-up and answers false.
    static Halvo::Core::Asyncs::Promise<bool> CheckSpaceAsync(OfferChestSteps steps, std::string chestId);
    // The chest's preview; an unknown chest gives an empty one.
    static void ShowChestInfoPopup(UI::Metagame::IChestInfoPopup* popup,
                                   const MetagameTablesData::MetagameData* metagameData, const std::string& chestId,
                                   const std::string& owner, const std::string& pageName);
};

} // namespace Metagame::Offers
