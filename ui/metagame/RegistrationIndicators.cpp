/*
 * Registers a further batch of map-screen components under the names that scene files use for
 * them. Its one function keeps no state and is called by RegisterTypes after the windows and basic
 * views. Each call pairs a class with its bare class name as a string, so after a rename in code,
 * existing files need the old string to stay. A new component here takes an include and one such
 * call.
 */
#include "platform/engine/ComponentRegistration.h"
#include "ui/metagame/ChangerUnlockContentView.h"
#include "ui/metagame/FullChestSlotsDialog.h"
#include "ui/metagame/GameWarningPopup.h"
#include "ui/metagame/HideShowUnlockContentView.h"
#include "ui/metagame/ItemDropdownInfoView.h"
#include "ui/metagame/LeftSidePanelSwitcher.h"
#include "ui/metagame/NewIndicatorFreeChestReady.h"
#include "ui/metagame/NewsIndicatorByEntityTypeView.h"
#include "ui/metagame/NewsIndicatorByEquipmentTypeView.h"
#include "ui/metagame/NewsIndicatorByHeroTypeView.h"
#include "ui/metagame/NewsIndicatorByItemTypeView.h"
#include "ui/metagame/NewsIndicatorChestView.h"
#include "ui/metagame/NewsIndicatorMultiTypeView.h"
#include "ui/metagame/NewsIndicatorUnlockContentView.h"
#include "ui/metagame/NewsIndicatorView.h"
#include "ui/metagame/NoSpaceInStoragePopup.h"
#include "ui/metagame/RegistrationGroups.h"
#include "ui/metagame/SimpleNewsIndicatorView.h"
#include "ui/metagame/SwitchNewsIndicatorByItemTypeView.h"
#include "ui/metagame/SwitcherNewsIndicatorUnlockContentView.h"
#include "ui/metagame/TopBar.h"

namespace UI::Metagame {

// Popups, news badges, unlock views and the dropdown of the map screen.
void RegisterPopupAndIndicatorTypes() {
    // The leading colons start each path at the global namespace. Shorter paths are easy to
    // misread here, because View exists both under UI::Metagame and under MainWindow, and a global
    // Metagame stands beside UI::Metagame.
    Engine::ComponentRegistry::Register<::UI::Metagame::Windows::MainWindow::View::ChangerUnlockContentView>(
        "ChangerUnlockContentView");
    Engine::ComponentRegistry::Register<::UI::Metagame::Windows::MainWindow::FullChestSlotsDialog>(
        "FullChestSlotsDialog");
    Engine::ComponentRegistry::Register<::UI::Metagame::Windows::MainWindow::GameWarningPopup>("GameWarningPopup");
    Engine::ComponentRegistry::Register<::UI::Metagame::Windows::MainWindow::View::HideShowUnlockContentView>(
        "HideShowUnlockContentView");
    // This class and the next live in UI::Metagame::View, not in the View below MainWindow that
    // holds the badges.
    Engine::ComponentRegistry::Register<::UI::Metagame::View::ItemDropdownInfoView>("ItemDropdownInfoView");
    Engine::ComponentRegistry::Register<::UI::Metagame::View::LeftSidePanelSwitcher>("LeftSidePanelSwitcher");
    // The key starts with New, not News as the badge keys below do; scene files have to spell it
    // the same way.
    Engine::ComponentRegistry::Register<::UI::Metagame::Windows::MainWindow::View::NewIndicatorFreeChestReady>(
        "NewIndicatorFreeChestReady");
    Engine::ComponentRegistry::Register<::UI::Metagame::Windows::MainWindow::View::NewsIndicatorByEntityTypeView>(
        "NewsIndicatorByEntityTypeView");
    Engine::ComponentRegistry::Register<::UI::Metagame::Windows::MainWindow::View::NewsIndicatorByEquipmentTypeView>(
        "NewsIndicatorByEquipmentTypeView");
    Engine::ComponentRegistry::Register<::UI::Metagame::Windows::MainWindow::View::NewsIndicatorByHeroTypeView>(
        "NewsIndicatorByHeroTypeView");
    Engine::ComponentRegistry::Register<::UI::Metagame::Windows::MainWindow::View::NewsIndicatorByItemTypeView>(
        "NewsIndicatorByItemTypeView");
    Engine::ComponentRegistry::Register<::UI::Metagame::Windows::MainWindow::View::NewsIndicatorChestView>(
        "NewsIndicatorChestView");
    Engine::ComponentRegistry::Register<::UI::Metagame::Windows::MainWindow::View::NewsIndicatorMultiTypeView>(
        "NewsIndicatorMultiTypeView");
    Engine::ComponentRegistry::Register<::UI::Metagame::Windows::MainWindow::View::NewsIndicatorUnlockContentView>(
        "NewsIndicatorUnlockContentView");
    // A registration names one exact class, so the more specific badges above are not covered by
    // this line and need their own.
    Engine::ComponentRegistry::Register<::UI::Metagame::Windows::MainWindow::View::NewsIndicatorView>(
        "NewsIndicatorView");
    Engine::ComponentRegistry::Register<::UI::Metagame::Windows::MainWindow::NoSpaceInStoragePopup>(
        "NoSpaceInStoragePopup");
    Engine::ComponentRegistry::Register<::UI::Metagame::Windows::MainWindow::View::SimpleNewsIndicatorView>(
        "SimpleNewsIndicatorView");
    // Two similar keys follow, one starting with Switch and one with Switcher. Swapping the
    // strings would still compile and tie each name to the other class.
    Engine::ComponentRegistry::Register<::UI::Metagame::Windows::MainWindow::View::SwitchNewsIndicatorByItemTypeView>(
        "SwitchNewsIndicatorByItemTypeView");
    Engine::ComponentRegistry::Register<
        ::UI::Metagame::Windows::MainWindow::View::SwitcherNewsIndicatorUnlockContentView>(
        "SwitcherNewsIndicatorUnlockContentView");
    // TopBar is registered in RegisterTypes itself, so a scene that holds both needs the whole of
    // RegisterTypes to have run.
    Engine::ComponentRegistry::Register<::UI::Metagame::View::TopCurrencySlot>("TopCurrencySlot");
}

} // namespace UI::Metagame
