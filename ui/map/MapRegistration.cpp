/*
 * Makes the map's components known by name, so that its scene and part templates can be built from
 * them. The engine's render and UI components are registered along with the map's own, because the
 * templates use both. It has to run before the map scene or its bundle templates are loaded.
 */
#include "ui/map/MapRegistration.h"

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

#include "platform/engine/ComponentRegistry.h"
#include "platform/render/Registration.h"
#include "platform/ui/Registration.h"

namespace UI::Map {

void RegisterMapTypes() {
    // The map's scene and part templates are made of these.
    Engine::Render::RegisterComponents();
    Engine::UI::RegisterComponents();
    using Engine::ComponentRegistry;
    // The strings are what the files refer to, so a new map component needs its own entry here,
    // and an existing string must stay as the files spell it.
    ComponentRegistry::Register<GlobalMapController>("GlobalMapController");
    // GlobalMapController looks for this component on each part it loads, to find where the next
    // one attaches.
    ComponentRegistry::Register<GlobalMapPart>("GlobalMapPart");
    ComponentRegistry::Register<GlobalMapView>("GlobalMapView");
    // ChestFlyEffect accepts only this type in Init.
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
}

} // namespace UI::Map
