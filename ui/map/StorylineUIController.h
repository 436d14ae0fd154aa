/*
 * Stands between the storyline logic, which sees the IStorylineMissionPositions interface, and the
 * mission buttons in the scene. Updates come in by position ID and positions go out as world
 * vectors. The button list and the current mission are collected at run time; the other members
 * are set up through the field list or the setters.
 */
#pragma once

#include "ui/map/OpenBattleWindow.h"
#include "ui/metagame/IStorylineMissionPositions.h"

#include "data/views/BattleMissionInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Record.h"
#include "ui/metagame/StorylineMissionInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace UI::Map {

// Forward declarations suffice for the handles; setters that take the first and third of these are
// defined in the source file, where the types are complete.
class GlobalMapController;
class MissionButton;
class StorylineMissionView;

// The story path on the map: builds the map, collects its mission buttons and shows on them the states the
// storyline controller sends, mission by mission in table order; it also keeps the current mission, the last open
// or level-locked one, for the camera.
class StorylineUIController : public Engine::Component, public UI::Metagame::IStorylineMissionPositions {
public:
    void ResetMissionStates() override;
    // Shows a state without a battle record; an ID that no button accepts is ignored.
    void SetMissionState(const std::string& positionID, const StorylineMissionInfo& info) override;
    // Passes the battle record as well and gives the button its open action, which points at
    // _openWindow.
    void SetMissionInfo(const std::string& positionID, const StorylineMissionInfo& info,
                        std::shared_ptr<::Metagame::BattleMissionInfo> battleInfo) override;

    // A zero vector stands for "no such object" in these four getters, so callers cannot tell it
    // from a target at the origin.
    Engine::Vector3 GetCurrentMissionPosition() const override;
    Engine::Vector3 GetFirstMissionPosition() const override;
    Engine::Vector3 GetMissionPosition(int index) const override;
    Engine::Vector3 GetLibraryPosition() const override;

    OpenBattleWindow& openWindow() { return _openWindow; }
    // Builds a new vector of the live buttons on each call; keep the result when looping instead
    // of calling it again.
    std::vector<MissionButton*> missions() const;
    MissionButton* currentMission() const;
    void SetCamera(Engine::Render::Camera* camera) { _camera = camera; }
    void SetParent(Engine::Transform* parent) { _parent = parent; }
    void SetProto(StorylineMissionView* proto);
    void SetGlobalMapController(GlobalMapController* controller);
    void SetLibraryButton(Engine::SceneObject* libraryButton) { _libraryButton = libraryButton; }

    HALVO_FIELDS(StorylineUIController, HALVO_FIELD(_openWindow, "_openWindow"), HALVO_FIELD(_camera, "_camera"),
                 HALVO_FIELD(_parent, "_parent"), HALVO_FIELD(_proto, "_proto"),
                 HALVO_FIELD(_globalMapController, "_globalMapController"),
                 HALVO_FIELD(_libraryButton, "_libraryButton"))

protected:
    void Start() override;

private:
    MissionButton* Find(const std::string& positionID) const;

    // Buttons receive a pointer to this member, so it must outlive their open actions.
    OpenBattleWindow _openWindow;
    Engine::ObjectRef<Engine::Render::Camera> _camera;
    Engine::ObjectRef<Engine::Transform> _parent;
    Engine::ObjectRef<StorylineMissionView> _proto;
    Engine::ObjectRef<GlobalMapController> _globalMapController;
    Engine::ObjectRef<Engine::SceneObject> _libraryButton;
    // Filled once in Start, in the order the child search returns; before that, lookups find
    // nothing.
    std::vector<Engine::ObjectRef<MissionButton>> _missions;
    // A weak handle: once the button is destroyed it reads as null.
    Engine::ObjectRef<MissionButton> _currentMission;
};

} // namespace UI::Map
