/*
 * Fills two lookup tables by name: component types for scene and template files, and member
 * functions that events call. The libraries the map stands on are registered first, then the map's
 * own components, then the methods. Both tables work by string, so a new component or event target
 * needs its entry here.
 */
#include "ui/map/Registration.h"

#include "ui/map/BuildingButton.h"
#include "ui/map/CameraScroller.h"
#include "ui/map/ChestFlyEffect.h"
#include "ui/map/DragWrapper.h"
#include "ui/map/GlobalMapController.h"
#include "ui/map/GlobalMapPart.h"
#include "ui/map/GlobalMapView.h"
#include "ui/map/MiningBuildingButton.h"
#include "ui/map/MissionButton.h"
#include "ui/map/MissionButtonSpawner.h"
#include "ui/map/RaidBarView.h"
#include "ui/map/RaidUIView.h"
#include "ui/map/RaidView.h"
#include "ui/map/RaidViewController.h"
#include "ui/map/StorylineMissionView.h"
#include "ui/map/StorylineUIController.h"
#include "ui/map/SwitcherEntityView.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/ui/PersistentCall.h"
#include "ui/metagame/MetaGameUIController.h"
#include "ui/metagame/Registration.h"
#include "ui/utils/Registration.h"

namespace UI::Map {

// The includes above supply the full types that the template arguments and member pointers need; a
// new entry needs its header there as well.
void RegisterTypes() {
    // The map's windows, and the tables, start-up data and UI they stand on.
    UI::Metagame::RegisterTypes();
    UI::Utils::RegisterTypes();
    using Engine::ComponentRegistry;
    // The string is the name the files use for the component. Each one equals its class name here;
    // when a class is renamed, files that hold the old name no longer match a changed string.
    ComponentRegistry::Register<GlobalMapController>("GlobalMapController");
    ComponentRegistry::Register<GlobalMapPart>("GlobalMapPart");
    ComponentRegistry::Register<GlobalMapView>("GlobalMapView");
    ComponentRegistry::Register<CameraScroller>("CameraScroller");
    ComponentRegistry::Register<DragWrapper>("DragWrapper");
    ComponentRegistry::Register<ChestFlyEffect>("ChestFlyEffect");
    ComponentRegistry::Register<MissionButton>("MissionButton");
    ComponentRegistry::Register<MissionButtonSpawner>("MissionButtonSpawner");
    ComponentRegistry::Register<BuildingButton>("BuildingButton");
    ComponentRegistry::Register<MiningBuildingButton>("MiningBuildingButton");
    ComponentRegistry::Register<StorylineUIController>("StorylineUIController");
    ComponentRegistry::Register<StorylineMissionView>("StorylineMissionView");
    ComponentRegistry::Register<RaidViewController>("RaidViewController");
    ComponentRegistry::Register<RaidUIView>("RaidUIView");
    ComponentRegistry::Register<RaidView>("RaidView");
    ComponentRegistry::Register<RaidBarView>("RaidBarView");
    ComponentRegistry::Register<SwitcherEntityView>("SwitcherEntityView");
    // The drag surface's events call these.
    using Engine::UI::PersistentMethods;
    // The event side knows these methods by the string, so renaming one in the class does not
    // change what events look up, but changing the string does.
    PersistentMethods::Register("BeginDrag", &CameraScroller::BeginDrag);
    PersistentMethods::Register("ProcessDrag", &CameraScroller::ProcessDrag);
    PersistentMethods::Register("EndDrag", &CameraScroller::EndDrag);
    // Building buttons take their taps from the button beside them.
    PersistentMethods::Register("OnClick", &BuildingButton::OnClick);
    // Shares the name "OnClick" with BuildingButton; the class in the member pointer is what tells
    // the two entries apart.
    PersistentMethods::Register("OnClick", &MiningBuildingButton::OnClick);
    // The buttons' events reach the map's UI hub: views register with its refresh registry and open windows.
    using UI::Metagame::MetaGameUIController;
    // The cast names the exact signature, operation type, entity type and refresher, because the
    // address of an overloaded method is ambiguous without it. If that signature changes, this
    // line stops compiling and does not silently pick another overload.
    PersistentMethods::Register(
        "RegisterEntityRefresher",
        static_cast<void (MetaGameUIController::*)(UI::Metagame::OperationType, ::Metagame::EntityType,
                                                   const UI::Metagame::EntityRefresher&)>(
            &MetaGameUIController::RegisterEntityRefresher));
    // Picks the overload that takes a MapScreenState, for the same reason.
    PersistentMethods::Register("OpenWindowByType", static_cast<void (MetaGameUIController::*)(Data::MapScreenState)>(
                                                        &MetaGameUIController::OpenWindowByType));
    // The raid controller's pushes reach the raid sites and the raids' bar through the UI hub's raid-fill event.
    PersistentMethods::Register("RaidsFill", &RaidViewController::RaidsFill);
    // This name has no "s" after "Raid", unlike the RaidsFill entry before it; the two strings
    // belong to different classes and are not interchangeable.
    PersistentMethods::Register("RaidFill", &RaidBarView::RaidFill);
}

} // namespace UI::Map
