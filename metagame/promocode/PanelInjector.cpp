/*
 * Keeps the services given by the controller and the scene, and passes them to the panel
 * components below an object, either its own or one named by the caller.
 */
#include "metagame/promocode/PanelInjector.h"

#include "metagame/promocode/IPromoCodeRoot.h"
#include "metagame/promocode/PromoCodeController.h"

#include "data/inventory/Inventory.h"
#include "data/tables/MetagameData.h"
#include "metagame/offers/InjectExtension.h"
#include "ui/metagame/IChestOpeningWindow.h"
#include "ui/metagame/SimpleDialog.h"

namespace Metagame::PromoCode {

void PanelInjector::Inject(PromoCodeController* controller, const DailyRewards* dailyRewards,
                           Inventory::Inventory* inventory, IPromoCodeRoot* root,
                           const MetagameTablesData::MetagameData* metagameData) {
    _controller = controller;
    _dailyRewards = dailyRewards;
    _inventory = inventory;
    _root = root;
    _metagameData = metagameData;
    // Runs after the fields are stored, since the one-argument overload reads them; called
    // earlier, it would hand out the old values, null at first.
    Inject(this);
}

void PanelInjector::SetChestOpeningWindow(UI::Metagame::Windows::MainWindow::IChestOpeningWindow* window) {
    _chestOpeningWindow = window;
}

void PanelInjector::SetSimpleDialog(UI::Metagame::Windows::MainWindow::SimpleDialog* dialog) {
    _simpleDialog = dialog;
}

void PanelInjector::Inject(Engine::Component* component) {
    using Offers::InjectExtension::InjectChildren;
    InjectChildren(component, _controller);
    InjectChildren(component, _inventory);
    InjectChildren(component, _dailyRewards);
    InjectChildren(component, _root);
    // Get() turns the reference into the raw pointer type that LibraryBuildingPanel accepts
    // through IInject; it may be null, and the panel checks before use.
    InjectChildren(component, _chestOpeningWindow.Get());
    InjectChildren(component, _metagameData);
    InjectChildren(component, _simpleDialog.Get());
}

} // namespace Metagame::PromoCode
