#include "metagame/offers/OffersChildrenInjector.h"

#include "metagame/offers/HeroRenderTextureService.h"
#include "metagame/offers/InjectExtension.h"
#include "metagame/offers/RewardController.h"

namespace Metagame::Offers {

void OffersChildrenInjector::Inject(Inventory::Inventory* inventory, StoreStatisticsModel* storeStatisticsModel,
                                    GameProgressModel* gameProgressModel, StartStepsController* startStepsController) {
    _inventory = inventory;
    _storeStatisticsModel = storeStatisticsModel;
    _gameProgressModel = gameProgressModel;
    _startStepsController = startStepsController;
    Inject(this);
}

// A component taking several services receives them in this order.
void OffersChildrenInjector::Inject(Engine::Component* component) {
    using InjectExtension::InjectChildren;
    InjectChildren(component, _fader.Get());
    InjectChildren(component, _service.Get());
    InjectChildren(component, _simpleDialog.Get());
    InjectChildren(component, _inventory);
    InjectChildren(component, _storeStatisticsModel);
    InjectChildren(component, _gameProgressModel);
    InjectChildren(component, _rewardController.Get());
    InjectChildren(component, _chestInfoPopup.Get());
    InjectChildren(component, _chestOpeningWindow.Get());
    InjectChildren(component, _noSpaceInStoragePopup.Get());
    InjectChildren(component, _offersController.Get());
    InjectChildren(component, _storyDialog.Get());
    InjectChildren(component, _startStepsController);
    InjectChildren(component, static_cast<IChildrenInjector*>(this));
}

} // namespace Metagame::Offers
