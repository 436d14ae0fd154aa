/*
 * Shows the state of one story point and opens its mission. SetStorylineMissionInfo takes the
 * point's missions in turn, and the first unfinished one is kept until ResetState lets a new round
 * begin. ShowState turns that state into marks; the ready mark is a copy placed in the world and
 * reused afterwards. A click runs OpenLevel, which waits for the level to be prepared before
 * raising the window event.
 */
#include "ui/map/MissionButton.h"

#include "ui/map/StorylineMissionView.h"

#include "platform/runtime/Log.h"

#include <algorithm>

namespace UI::Map {

using ::Metagame::StorylineMissionState;

namespace {

template <class T> void SetShown(const Engine::ObjectRef<T>& ref, bool shown) {
    if (auto* target = ref.Get())
        target->sceneObject().SetActive(shown);
}

} // namespace

void MissionButton::Start() {
    _downloadController = ::Data::FindDownloadController(*this);
}

void MissionButton::SetMarks(Engine::UI::Image* disable, Engine::UI::Image* completed,
                             Engine::UI::Image* requirementLevel, Engine::UI::Text* requirementLevelText,
                             Engine::UI::Button* button) {
    _disable = disable;
    _completed = completed;
    _requirementpayerLevel = requirementLevel;
    _requirementpayerLevelText = requirementLevelText;
    _button = button;
}

bool MissionButton::HasMissionPositionID(const std::string& positionID) const {
    return std::find(_missionPositionIDs->begin(), _missionPositionIDs->end(), positionID) !=
           _missionPositionIDs->end();
}

// Null becomes an empty list, so the other methods can dereference the pointer unchecked. The list
// is shared, not copied: ids its owner adds later count here too.
void MissionButton::SetMissionPosition(std::shared_ptr<std::vector<std::string>> missionPositionIDs) {
    _missionPositionIDs =
        missionPositionIDs ? std::move(missionPositionIDs) : std::make_shared<std::vector<std::string>>();
}

void MissionButton::SetMissionPosition(std::vector<std::string> missionPositionIDs) {
    _missionPositionIDs = std::make_shared<std::vector<std::string>>(std::move(missionPositionIDs));
}

// Given Completed, Enable and DisableByStory in turn, the point takes the second and ignores the
// third. If the missions are completed throughout, the state stays Completed.
void MissionButton::SetStorylineMissionInfo(Engine::Render::Camera* camera, Engine::Transform* parent,
                                            StorylineMissionView* readyState, const StorylineMissionInfo& info,
                                            std::shared_ptr<::Metagame::BattleMissionInfo> battleMissionInfo,
                                            const std::string& positionID) {
    // The first mission of the point that is not completed keeps the point for the rest of the refresh.
    if (_state != StorylineMissionState::Unknown && _state != StorylineMissionState::Completed)
        return;
    if (battleMissionInfo) {
        const auto& ids = *_missionPositionIDs;
        const auto found = std::find(ids.begin(), ids.end(), positionID);
        // The place is zero-based: the second of three ids gives 1 with a count of 3, an unknown
        // id gives -1. Both values are written into the caller's own object.
        battleMissionInfo->MissionInPointIndex =
            found == ids.end() ? -1 : static_cast<std::int32_t>(found - ids.begin());
        battleMissionInfo->MissionInPointCount = static_cast<std::int32_t>(ids.size());
        _battleMissionInfo = std::move(battleMissionInfo);
    }
    // ShowState reads the member, so it has to be set first.
    _state = info.State;
    ShowState(info, camera, parent, readyState);
}

void MissionButton::ShowState(const StorylineMissionInfo& info, Engine::Render::Camera* camera,
                              Engine::Transform* parent, StorylineMissionView* readyState) {
    SetShown(_disable, _state == StorylineMissionState::DisableByStory);
    SetShown(_completed, _state == StorylineMissionState::Completed);
    switch (_state) {
    case StorylineMissionState::DisableByStory:
    case StorylineMissionState::Completed:
        ShowReady(false, camera, parent, readyState, info.HeroIndex);
        SetShown(_requirementpayerLevel, false);
        SetShown(_button, false);
        break;
    // The button stays on here, so a point closed by player level can still be tapped.
    case StorylineMissionState::DisableByPlayer:
        ShowReady(false, camera, parent, readyState, info.HeroIndex);
        SetShown(_requirementpayerLevel, true);
        if (auto* text = _requirementpayerLevelText.Get())
            text->SetText(std::to_string(info.RequirementPlayerLevel));
        SetShown(_button, true);
        break;
    case StorylineMissionState::Enable:
        ShowReady(true, camera, parent, readyState, info.HeroIndex);
        SetShown(_requirementpayerLevel, false);
        SetShown(_button, true);
        break;
    // Other states leave the ready mark, level mark and button as they were; the two marks set
    // above the switch are already hidden.
    default:
        break;
    }
}

void MissionButton::ShowReady(bool show, Engine::Render::Camera* camera, Engine::Transform* parent,
                              StorylineMissionView* readyState, std::int32_t heroIndex) {
    if (!show) {
        SetShown(_ready, false);
        return;
    }
    // Made once and then just shown or hidden. The hero colour is set at that moment, so a reused
    // mark keeps it until TryDestroyReady makes room for a new copy.
    if (!_ready && readyState && parent && camera) {
        // The button's position is taken as a screen point. World x and y come from the camera and
        // z from the parent, so a result of (3, 2, -10) under a parent at z 5 becomes (3, 2, 5).
        const Engine::Vector3 world = camera->ScreenToWorldPoint(transform().position());
        Engine::SceneObject* copy =
            Engine::Object::Instantiate(&readyState->sceneObject(), {world.x, world.y, parent->position().z},
                                        Engine::Quaternion::identity(), parent);
        if (copy) {
            _ready = &copy->transform();
            if (auto* view = copy->GetComponent<StorylineMissionView>())
                view->SetColorByHeroIndex(heroIndex);
        }
    }
    SetShown(_ready, true);
}

void MissionButton::TryDestroyReady() {
    if (auto* ready = _ready.Get())
        Engine::Object::DestroyImmediate(&ready->sceneObject());
    _ready = nullptr;
}

void MissionButton::SetOpenLevelAction(OpenBattleWindow* openWindow) {
    auto* button = _button.Get();
    if (!button)
        return;
    // Without this a second binding would open the window twice per click.
    button->onClick().RemoveAllListeners();
    Engine::ObjectRef<MissionButton> self(this);
    button->onClick().AddListener([self, openWindow] {
        if (auto* mission = self.Get())
            mission->OpenLevel(openWindow);
    });
}

Halvo::Core::Asyncs::Promise<> MissionButton::OpenLevel(OpenBattleWindow* openWindow) {
    // A point shown without a playable level has nothing to open.
    if (!_battleMissionInfo) {
        if (!_reportedNoMission)
            Runtime::Log::Warning("MissionButton '" + name() + "': tapped without a playable mission; nothing opens");
        _reportedNoMission = true;
        co_return;
    }
    if (!_downloadController) {
        if (!_reportedNoDownload)
            Runtime::Log::Error("MissionButton '" + name() +
                                "': no download controller among its parents; the mission cannot be prepared");
        _reportedNoDownload = true;
        co_return;
    }
    Engine::ObjectRef<MissionButton> self(this);
    auto prepare = _downloadController->PrepareRunScene(_battleMissionInfo->ScenePath());
    const bool ready = co_await prepare;
    // The button may have been destroyed during the wait, so members are reached through the
    // reference from here on. A failed preparation ends without opening anything.
    auto* mission = self.Get();
    if (!ready || !mission || !openWindow)
        co_return;
    openWindow->Invoke(mission->_battleMissionInfo);
}

} // namespace UI::Map
