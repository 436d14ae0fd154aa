/*
 * Ties the type names used in scene and resource files to the C++ classes behind them.
 * RegisterTypes first lets the modules the UI builds on register their own types, then adds its
 * own components and one resource type, and hands the popups and badges to
 * RegisterPopupAndIndicatorTypes. It ends by naming a method that scene buttons can call.
 */
#include "ui/metagame/Registration.h"

#include "platform/engine/AssetRegistration.h"
#include "ui/metagame/BaseProductPanel.h"
#include "ui/metagame/BaseWindow.h"
#include "ui/metagame/BottomTab.h"
#include "ui/metagame/ChooseLaboratoryItemView.h"
#include "ui/metagame/CloseButton.h"
#include "ui/metagame/DailyGiftPopup.h"
#include "ui/metagame/GameTextSettings.h"
#include "ui/metagame/ItemInfoView.h"
#include "ui/metagame/LimitItemInfoView.h"
#include "ui/metagame/MainWindow.h"
#include "ui/metagame/MapScreenStateChecker.h"
#include "ui/metagame/MetaGameUIController.h"
#include "ui/metagame/PlayerLevelInfoView.h"
#include "ui/metagame/PlayerLevelRewardWindow.h"
#include "ui/metagame/ProductionWindow.h"
#include "ui/metagame/RenderTextureService.h"
#include "ui/metagame/SimpleDialog.h"
#include "ui/metagame/SimpleItemInfoView.h"
#include "ui/metagame/SliderInfoView.h"
#include "ui/metagame/TopBar.h"
#include "ui/metagame/UnlockContentWindow.h"

#include "data/startup/Registration.h"
#include "data/tables/Registration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/render/Registration.h"
#include "platform/tween/Registration.h"
#include "platform/ui/PersistentCall.h"
#include "platform/ui/Registration.h"
#include "services/bundles/Registration.h"
#include "services/notifications/Registration.h"
#include "ui/framework/Registration.h"
#include "ui/metagame/RegistrationGroups.h"

namespace UI::Metagame {

void RegisterTypes() {
    // No flag guards against a second call: every line runs again, so the registrations themselves
    // have to tolerate a repeat.
    Data::Startup::RegisterTypes();
    ::Metagame::MetagameTablesData::RegisterTypes();
    Engine::Render::RegisterTypes();
    Engine::Tween::RegisterTypes();
    Engine::UI::RegisterTypes();
    Halvo::ContentPackages::RegisterTypes();
    Halvo::LocalNotifications::RegisterTypes();
    UI::RegisterTypes();
    // A new window or view needs its include above and a line like these. The string is the key
    // the files use, and the compiler cannot check it against them.
    Engine::ComponentRegistry::Register<Windows::MainWindow::BaseWindow>("BaseWindow");
    Engine::ComponentRegistry::Register<Windows::MainWindow::UnlockContentWindow>("UnlockContentWindow");
    Engine::ComponentRegistry::Register<MetaGameUIController>("MetaGameUIController");
    Engine::ComponentRegistry::Register<Windows::MainWindow::MainWindow>("MainWindow");
    Engine::ComponentRegistry::Register<Windows::MainWindow::BottomTab>("BottomTab");
    Engine::ComponentRegistry::Register<Windows::MainWindow::ProductionWindow>("ProductionWindow");
    Engine::ComponentRegistry::Register<Windows::MainWindow::BaseProductPanel>("BaseProductPanel");
    Engine::ComponentRegistry::Register<Windows::MainWindow::PlayerLevelRewardWindow>("PlayerLevelRewardWindow");
    Engine::ComponentRegistry::Register<Windows::MainWindow::SimpleDialog>("SimpleDialog");
    // The keys carry no namespace, so classes from Windows, MainWindow and View should not share a
    // short name.
    Engine::ComponentRegistry::Register<Windows::DailyGiftPopup>("DailyGiftPopup");
    Engine::ComponentRegistry::Register<View::CloseButton>("CloseButton");
    Engine::ComponentRegistry::Register<View::ItemInfoView>("ItemInfoView");
    Engine::ComponentRegistry::Register<View::LimitItemInfoView>("LimitItemInfoView");
    Engine::ComponentRegistry::Register<View::SimpleItemInfoView>("SimpleItemInfoView");
    Engine::ComponentRegistry::Register<View::PlayerLevelInfoView>("PlayerLevelInfoView");
    Engine::ComponentRegistry::Register<View::SliderInfoView>("SliderInfoView");
    Engine::ComponentRegistry::Register<View::RenderTextureService>("RenderTextureService");
    Engine::ComponentRegistry::Register<MapScreenStateChecker>("MapScreenStateChecker");
    // The top bar, the laboratory's item choice and the popups' texts.
    Engine::ComponentRegistry::Register<View::TopBar>("TopBar");
    Engine::ComponentRegistry::Register<View::ChooseLaboratoryItemView>("ChooseLaboratoryItemView");
    // This one goes to the resource registry, not the component registry like the classes above.
    Engine::Resources::RegisterType<GameTextSettings>("GameTextSettings");
    // Without this call the badges and TopCurrencySlot would stay unregistered, even though TopBar
    // itself is registered above.
    RegisterPopupAndIndicatorTypes();
    // A popup's own button closes it from the scene.
    Engine::UI::PersistentMethods::Register(
        "Close", static_cast<void (Windows::MainWindow::BaseWindow::*)()>(&Windows::MainWindow::BaseWindow::Close));
}

} // namespace UI::Metagame
