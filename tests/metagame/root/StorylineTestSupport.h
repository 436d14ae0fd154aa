#pragma once

#include "services/notifications/INotificationSender.h"
#include "ui/metagame/IStorylineMissionPositions.h"

#include "data/views/BattleMissionInfo.h"
#include "platform/runtime/Enum.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace MetagameRootTesting {

// The map's story buttons: every push as "state <point> <state> <level>" or "info <point> <state> <level> <id>",
// the heroes in push order, and the last record of each point.
class StorylineRecorder final : public UI::Metagame::IStorylineMissionPositions {
public:
    void ResetMissionStates() override { calls.push_back("reset"); }
    void SetMissionState(const std::string& positionID, const UI::Map::StorylineMissionInfo& info) override {
        calls.push_back("state " + positionID + " " + Describe(info));
        heroes.push_back(info.HeroIndex);
    }
    void SetMissionInfo(const std::string& positionID, const UI::Map::StorylineMissionInfo& info,
                        std::shared_ptr<::Metagame::BattleMissionInfo> battleInfo) override {
        // A null record is written as "none", so a push without battle info is still listed
        // instead of being dereferenced.
        calls.push_back("info " + positionID + " " + Describe(info) + " " + (battleInfo ? battleInfo->ID : "none"));
        // A reset adds to the calls but not here, so after one reset the hero of calls[1] is
        // heroes[0].
        heroes.push_back(info.HeroIndex);
        // The move has to stay below the line that reads the ID. A later info push for the same
        // point replaces the record, even with null, while a state push leaves it alone.
        records[positionID] = std::move(battleInfo);
    }
    Engine::Vector3 GetCurrentMissionPosition() const override { return {}; }
    Engine::Vector3 GetFirstMissionPosition() const override { return {}; }
    Engine::Vector3 GetMissionPosition(int) const override { return {}; }
    Engine::Vector3 GetLibraryPosition() const override { return {}; }

    std::vector<std::string> calls;
    std::vector<std::int32_t> heroes;
    std::map<std::string, std::shared_ptr<::Metagame::BattleMissionInfo>> records;

private:
    static std::string Describe(const UI::Map::StorylineMissionInfo& info) {
        return Runtime::EnumName(info.State) + " " + std::to_string(info.RequirementPlayerLevel);
    }
};

// The notification service: counts the permission requests.
class NotificationsRecorder final : public Halvo::LocalNotifications::INotificationSender {
public:
    void RequestNotifications() override { ++requests; }
    bool CheckShowNotificationsPopup() override { return false; }
    void ShowRequestNotifications() override {}
    void HideRequestNotificationsPopup(bool) override {}
    // Showing or hiding the popup does not change this count.
    int requests = 0;
};

} // namespace MetagameRootTesting
