#pragma once

#include "metagame/offers/IChildrenInjector.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

namespace UI::Dialogs {
class Fader;
}
namespace UI::Elements {
class ChestInfoPopup;
}
namespace UI::Metagame::Windows::MainWindow {
class SimpleDialog;
class NoSpaceInStoragePopup;
class IChestOpeningWindow;
} // namespace UI::Metagame::Windows::MainWindow
namespace UI::StoryDialog {
class StoryDialog;
}
namespace Metagame {
class GameProgressModel;
class StartStepsController;
class StoreStatisticsModel;
} // namespace Metagame
namespace Metagame::Inventory {
class Inventory;
}

namespace Metagame::Offers {

class HeroRenderTextureService;
class OffersController;
class RewardController;

// Hands the map screen's services to the offer pages, views and factories under a component: the scene's
// windows and dialogs set in the scene, the models the offers controller gives at its initialisation, and itself,
// which is how the factories under it learn the injector.
class OffersChildrenInjector : public Engine::Component, public IChildrenInjector {
public:
    // Keeps the controller's services, then injects into its own object's hierarchy.
    void Inject(Inventory::Inventory* inventory, StoreStatisticsModel* storeStatisticsModel,
                GameProgressModel* gameProgressModel, StartStepsController* startStepsController);
    // Each service in turn to every component under `component` that accepts it, inactive ones included.
    void Inject(Engine::Component* component) override;

    HALVO_FIELDS(OffersChildrenInjector, HALVO_FIELD(_fader, "_fader"), HALVO_FIELD(_service, "_service"),
                 HALVO_FIELD(_simpleDialog, "_simpleDialog"), HALVO_FIELD(_rewardController, "_rewardController"),
                 HALVO_FIELD(_chestInfoPopup, "_chestInfoPopup"),
                 HALVO_FIELD(_chestOpeningWindow, "_chestOpeningWindow"),
                 HALVO_FIELD(_noSpaceInStoragePopup, "_noSpaceInStoragePopup"),
                 HALVO_FIELD(_offersController, "_offersController"), HALVO_FIELD(_storyDialog, "_storyDialog"))

private:
    Engine::ObjectRef<UI::Dialogs::Fader> _fader;
    Engine::ObjectRef<HeroRenderTextureService> _service;
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::SimpleDialog> _simpleDialog;
    Engine::ObjectRef<RewardController> _rewardController;
    Engine::ObjectRef<UI::Elements::ChestInfoPopup> _chestInfoPopup;
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::IChestOpeningWindow> _chestOpeningWindow;
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::NoSpaceInStoragePopup> _noSpaceInStoragePopup;
    Engine::ObjectRef<OffersController> _offersController;
    Engine::ObjectRef<UI::StoryDialog::StoryDialog> _storyDialog;

    StartStepsController* _startStepsController = nullptr;
    Inventory::Inventory* _inventory = nullptr;
    StoreStatisticsModel* _storeStatisticsModel = nullptr;
    GameProgressModel* _gameProgressModel = nullptr;
};

} // namespace Metagame::Offers
