/*
 * Start has the map initialised and then gathers the mission buttons below this object into one
 * ordered list. State and info updates name a position ID, are matched to a button by a linear
 * search, and are passed on with the shared camera, parent and template. The same updates move the
 * current mission, which the position getters read for callers.
 */
#include "ui/map/StorylineUIController.h"

#include "ui/map/GlobalMapController.h"
#include "ui/map/MissionButton.h"
#include "ui/map/StorylineMissionView.h"

namespace UI::Map {

using ::Metagame::StorylineMissionState;

void StorylineUIController::SetProto(StorylineMissionView* proto) {
    _proto = proto;
}

void StorylineUIController::SetGlobalMapController(GlobalMapController* controller) {
    _globalMapController = controller;
}

void StorylineUIController::Start() {
    // Init runs before the search below, so buttons that the map creates there are found too.
    if (auto* map = _globalMapController.Get())
        map->Init();
    for (auto* button : GetComponentsInChildren<MissionButton>())
        _missions.emplace_back(button);
}

std::vector<MissionButton*> StorylineUIController::missions() const {
    std::vector<MissionButton*> result;
    // Skips destroyed buttons, so positions in the result can differ from those in _missions.
    for (const auto& ref : _missions)
        if (auto* button = ref.Get())
            result.push_back(button);
    return result;
}

MissionButton* StorylineUIController::currentMission() const {
    return _currentMission.Get();
}

// Resets the buttons but leaves _currentMission as it was until a later update replaces it.
void StorylineUIController::ResetMissionStates() {
    for (auto* button : missions())
        button->ResetState();
}

// The first button in list order wins if two accept the same ID; no match gives null, and the
// callers then ignore the update.
MissionButton* StorylineUIController::Find(const std::string& positionID) const {
    for (auto* button : missions())
        if (button->HasMissionPositionID(positionID))
            return button;
    return nullptr;
}

void StorylineUIController::SetMissionState(const std::string& positionID, const StorylineMissionInfo& info) {
    MissionButton* button = Find(positionID);
    if (!button)
        return;
    // No battle record and no open action are passed on this path, unlike in SetMissionInfo.
    button->SetStorylineMissionInfo(_camera.Get(), _parent.Get(), _proto.Get(), info, nullptr, positionID);
    if (info.State == StorylineMissionState::Enable)
        _currentMission = button;
}

void StorylineUIController::SetMissionInfo(const std::string& positionID, const StorylineMissionInfo& info,
                                           std::shared_ptr<::Metagame::BattleMissionInfo> battleInfo) {
    MissionButton* button = Find(positionID);
    if (!button)
        return;
    button->SetStorylineMissionInfo(_camera.Get(), _parent.Get(), _proto.Get(), info, std::move(battleInfo),
                                    positionID);
    button->SetOpenLevelAction(&_openWindow);
    // Also accepts DisableByPlayer, which SetMissionState does not. The latest matching call wins,
    // so the order of calls decides the current mission.
    if (info.State == StorylineMissionState::DisableByPlayer || info.State == StorylineMissionState::Enable)
        _currentMission = button;
}

Engine::Vector3 StorylineUIController::GetCurrentMissionPosition() const {
    auto* button = _currentMission.Get();
    return button ? button->transform().position() : Engine::Vector3{};
}

Engine::Vector3 StorylineUIController::GetFirstMissionPosition() const {
    return GetMissionPosition(0);
}

// Indexes the raw list, so a destroyed button keeps its slot: if the second of five is gone, index
// 2 is still the third button and index 1 gives the zero vector.
Engine::Vector3 StorylineUIController::GetMissionPosition(int index) const {
    if (index < 0 || index >= static_cast<int>(_missions.size()))
        return {};
    auto* button = _missions[static_cast<std::size_t>(index)].Get();
    return button ? button->transform().position() : Engine::Vector3{};
}

Engine::Vector3 StorylineUIController::GetLibraryPosition() const {
    auto* library = _libraryButton.Get();
    return library ? library->transform().position() : Engine::Vector3{};
}

} // namespace UI::Map
