#pragma once

#include "data/startup/IDownloadController.h"
#include "ui/map/OpenBattleWindow.h"

#include "core/asyncs/Promise.h"
#include "data/tables/StorylineMissionState.h"
#include "data/views/BattleMissionInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/metagame/StorylineMissionInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace UI::Map {

class StorylineMissionView;

// One point of the story path. It may stand for several missions; within one refresh it shows the first of them
// that is not completed, puts a ready mark into the world under itself while that mission is playable, and opens
// the battle window for it.
class MissionButton : public Engine::Component {
public:
    void SetStorylineMissionInfo(Engine::Render::Camera* camera, Engine::Transform* parent,
                                 StorylineMissionView* readyState, const StorylineMissionInfo& info,
                                 std::shared_ptr<::Metagame::BattleMissionInfo> battleMissionInfo,
                                 const std::string& positionID);
    // Binds the click to open the battle window through the event, which lives as long as the button (both belong
    // to the map scene). A new binding replaces the one before.
    void SetOpenLevelAction(OpenBattleWindow* openWindow);
    bool HasMissionPositionID(const std::string& positionID) const;
    void SetMissionPosition(std::shared_ptr<std::vector<std::string>> missionPositionIDs);
    void SetMissionPosition(std::vector<std::string> missionPositionIDs);
    void ResetState() { _state = ::Metagame::StorylineMissionState::Unknown; }
    ::Metagame::StorylineMissionState GetState() const { return _state; }
    void TryDestroyReady();
    float GetScrollPosition() const { return _scrollPosition; }

    const std::shared_ptr<::Metagame::BattleMissionInfo>& battleMissionInfo() const { return _battleMissionInfo; }
    Engine::Transform* ready() const { return _ready.Get(); }
    const std::vector<std::string>& missionPositionIDs() const { return *_missionPositionIDs; }
    void SetMarks(Engine::UI::Image* disable, Engine::UI::Image* completed, Engine::UI::Image* requirementLevel,
                  Engine::UI::Text* requirementLevelText, Engine::UI::Button* button);

    HALVO_FIELDS(MissionButton, HALVO_FIELD(_disable, "_disable"), HALVO_FIELD(_ready, "_ready"),
                 HALVO_FIELD(_completed, "_completed"), HALVO_FIELD(_requirementpayerLevel, "_requirementpayerLevel"),
                 HALVO_FIELD(_requirementpayerLevelText, "_requirementpayerLevelText"), HALVO_FIELD(_button, "_button"),
                 HALVO_FIELD(_scrollPosition, "_scrollPosition"))

protected:
    void Start() override;

private:
    void ShowState(const StorylineMissionInfo& info, Engine::Render::Camera* camera, Engine::Transform* parent,
                   StorylineMissionView* readyState);
    void ShowReady(bool show, Engine::Render::Camera* camera, Engine::Transform* parent,
                   StorylineMissionView* readyState, std::int32_t heroIndex);
    Halvo::Core::Asyncs::Promise<> OpenLevel(OpenBattleWindow* openWindow);

    Engine::ObjectRef<Engine::UI::Image> _disable;
    Engine::ObjectRef<Engine::Transform> _ready;
    Engine::ObjectRef<Engine::UI::Image> _completed;
    Engine::ObjectRef<Engine::UI::Image> _requirementpayerLevel;
    Engine::ObjectRef<Engine::UI::Text> _requirementpayerLevelText;
    Engine::ObjectRef<Engine::UI::Button> _button;
    std::shared_ptr<std::vector<std::string>> _missionPositionIDs = std::make_shared<std::vector<std::string>>();
    ::Metagame::StorylineMissionState _state = ::Metagame::StorylineMissionState::Unknown;
    std::shared_ptr<::Metagame::BattleMissionInfo> _battleMissionInfo;
    float _scrollPosition = 0.0f;
    ::Data::IDownloadController* _downloadController = nullptr;
    bool _reportedNoMission = false;
    bool _reportedNoDownload = false;
};

} // namespace UI::Map
