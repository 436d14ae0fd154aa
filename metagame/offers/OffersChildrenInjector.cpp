/*
 * Pushes a fixed set of services into the components under a given one. The four-argument Inject
 * stores the models and then runs the one-argument Inject on its own hierarchy; later one-argument
 * calls reuse the stored models, so the four-argument call has to come first for them to be handed
 * out.
 */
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
    // Comes after the assignments, since the call reads the members just set. A single argument
    // selects the component overload.
    Inject(this);
}

// A component taking several services receives them in this order. The hierarchy is walked once: most of its
// components take none, and a page has hundreds.
void OffersChildrenInjector::Inject(Engine::Component* component) {
    using InjectExtension::InjectInto;
    const auto targets = InjectExtension::InjectableChildren(component);
    if (targets.empty())
        return;
    InjectInto(targets, _fader.Get());
    InjectInto(targets, _service.Get());
    InjectInto(targets, _simpleDialog.Get());
    // The models are plain pointers that this class does not own, null until the four-argument
    // Inject has set them.
    InjectInto(targets, _inventory);
    InjectInto(targets, _storeStatisticsModel);
    InjectInto(targets, _gameProgressModel);
    InjectInto(targets, _rewardController.Get());
    InjectInto(targets, _chestInfoPopup.Get());
    InjectInto(targets, _chestOpeningWindow.Get());
    InjectInto(targets, _noSpaceInStoragePopup.Get());
    InjectInto(targets, _offersController.Get());
    InjectInto(targets, _storyDialog.Get());
    InjectInto(targets, _startStepsController);
    // The cast passes the injector on as its interface rather than as this concrete class.
    InjectInto(targets, static_cast<IChildrenInjector*>(this));
}

} // namespace Metagame::Offers
