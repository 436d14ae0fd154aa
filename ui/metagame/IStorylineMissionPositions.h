#pragma once

#include "ui/metagame/StorylineMissionInfo.h"

#include "data/views/BattleMissionInfo.h"
#include "platform/engine/Vector.h"

#include <memory>
#include <string>

namespace UI::Metagame {

// The storyline view's mission buttons: the states the storyline controller shows on them and their world
// positions, (0, 0, 0) when there is no such button. Implemented by the map's StorylineUIController.
class IStorylineMissionPositions {
public:
    virtual ~IStorylineMissionPositions() = default;
    // Every button back to state 0, before a refresh sets them again.
    virtual void ResetMissionStates() = 0;
    virtual void SetMissionState(const std::string& positionID, const UI::Map::StorylineMissionInfo& info) = 0;
    // The state with the mission record the button starts.
    virtual void SetMissionInfo(const std::string& positionID, const UI::Map::StorylineMissionInfo& info,
                                std::shared_ptr<::Metagame::BattleMissionInfo> battleInfo) = 0;
    virtual Engine::Vector3 GetCurrentMissionPosition() const = 0;
    virtual Engine::Vector3 GetFirstMissionPosition() const = 0;
    virtual Engine::Vector3 GetMissionPosition(int index) const = 0;
    virtual Engine::Vector3 GetLibraryPosition() const = 0;
};

} // namespace UI::Metagame
