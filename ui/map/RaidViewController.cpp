/*
 * Binds raid records to the fixed sites of the map. Each fill wakes the template, hides all sites,
 * binds and shows the sites whose index a raid names, then puts the template back to sleep. A
 * click on a site runs a MissionRunner that was built during the fill from that raid's battle
 * record.
 */
#include "ui/map/RaidViewController.h"

#include "ui/map/MissionRunner.h"
#include "ui/map/RaidUIView.h"
#include "ui/map/RaidView.h"

namespace UI::Map {

using ::Metagame::BattleMissionInfo;

void RaidViewController::SetRaidViews(std::vector<RaidUIView*> views) {
    _raidViews.assign(views.begin(), views.end());
}

void RaidViewController::SetProto(RaidView* proto) {
    _proto = proto;
}

void RaidViewController::Start() {
    // Has to run before a fill, because each runner copies this pointer as it stands at that
    // moment.
    _downloadController = ::Data::FindDownloadController(*this);
}

std::shared_ptr<BattleMissionInfo>
RaidViewController::MakeBattleMissionInfo(const ::Metagame::RaidMissionsInfo& missionsInfo,
                                          const ::Metagame::RaidMissionInfo& raid) {
    const auto& data = raid.MissionData;
    // The extra reward falls back twice: a missing function and a function that returns no value
    // both give a default Price. Without mission data the experience is 0.
    auto reward = std::make_shared<::Game::RewardInfo>(
        raid.GetGoldReward, data ? data->RewardExp() : 0, raid.RewardData, missionsInfo.HasEmptyChestSlotChecker,
        raid.AdditinalReward ? raid.AdditinalReward().value_or(::Metagame::Price()) : ::Metagame::Price());
    return std::make_shared<BattleMissionInfo>(
        data ? data->ID() : std::string(), ::Metagame::MissionType::Raid, [] { return -1; }, raid.HeroData,
        std::move(reward), data ? data->PlayerHelperChargeCount() : 0, raid.LevelData, -1,
        data ? data->Name() : std::string(), data ? data->Description() : std::string(), data ? data->Difficulty() : 0,
        raid.BattleStart, 0, [] { return 0; }, nullptr, nullptr);
}

void RaidViewController::RaidsFill(const std::shared_ptr<::Metagame::RaidMissionsInfo>& missionsInfo) {
    auto* proto = _proto.Get();
    // Copies of an active template start active.
    if (proto)
        proto->sceneObject().SetActive(true);
    // Hiding comes first, so a site whose raid has left the list stays hidden, and a null
    // missionsInfo leaves them all hidden.
    for (const auto& ref : _raidViews)
        if (auto* view = ref.Get())
            view->sceneObject().SetActive(false);
    if (missionsInfo) {
        for (const auto& raid : missionsInfo->Missions) {
            // The index comes from data: with three sites, 0 to 2 pass, while -1 and 3 are
            // skipped.
            if (!raid || raid->IndexPosition < 0 || raid->IndexPosition >= static_cast<int>(_raidViews.size()))
                continue;
            auto* site = _raidViews[static_cast<std::size_t>(raid->IndexPosition)].Get();
            if (!site)
                continue;
            // Init precedes activation, so the site has its camera, content and template when it
            // wakes.
            site->Init(_camera.Get(), _content.Get(), proto);
            site->sceneObject().SetActive(true);
            const MissionRunner runner(&_openWindow, MakeBattleMissionInfo(*missionsInfo, *raid), _downloadController);
            site->SetData(missionsInfo->State, *raid, [runner] { runner.Invoke(); });
        }
    }
    if (proto)
        proto->sceneObject().SetActive(false);
}

} // namespace UI::Map
