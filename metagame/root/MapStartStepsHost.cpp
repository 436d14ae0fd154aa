#include "metagame/root/MapStartStepsHost.h"

#include "metagame/root/MetagameController.h"

namespace Metagame {

MapStartStepsHost::MapStartStepsHost(MetagameController& root)
    : _root(root) {}

Engine::Coroutine MapStartStepsHost::StartCoroutine(Engine::Routine routine) {
    return _root.StartCoroutine(std::move(routine));
}

bool MapStartStepsHost::IsMapScreenOpened() const {
    return true;
}
bool MapStartStepsHost::FirstOpenFinished() const {
    return false;
}
void MapStartStepsHost::SetFirstOpenFinished() {}
bool MapStartStepsHost::IsTutorialFinished() const {
    return false;
}
bool MapStartStepsHost::HasOffers() const {
    return false;
}
bool MapStartStepsHost::ShownAutoOffer() const {
    return false;
}
void MapStartStepsHost::ForceOpenFirstOffer() {}
std::optional<bool> MapStartStepsHost::HasCompletedCalendarTask() const {
    return std::nullopt;
}
void MapStartStepsHost::OpenCalendarQuestWindow() {}
MissionType MapStartStepsHost::LastMissionType() const {
    return MissionType::Story;
}
bool MapStartStepsHost::CanShowStoryDialog() const {
    return false;
}
StoryDialogSource MapStartStepsHost::GetStorylineDialogSource() {
    return {};
}
std::optional<StoryDialogSource> MapStartStepsHost::GetEventDialogSource(MissionType) {
    return std::nullopt;
}
Engine::Routine MapStartStepsHost::LoadDialogAsset(const std::string&,
                                                   std::function<void(const Engine::TextAsset*)> finishLoadAction) {
    finishLoadAction(nullptr);
    co_return;
}
void MapStartStepsHost::InitStoryDialog(const Engine::TextAsset*, std::function<void()>, std::function<void()>) {}
void MapStartStepsHost::ReportTutorialEndStep(const std::string&) {}
void MapStartStepsHost::IncrementChooseStoryDialogCounter() {}
std::optional<std::string> MapStartStepsHost::GetDailyGiftParam() const {
    return std::nullopt;
}
void MapStartStepsHost::HookDailyGift(std::function<void(bool)>, std::function<void()>) {}
void MapStartStepsHost::AddDailyGift(const Price&) {}
void MapStartStepsHost::ShowDailyGiftPopup(const Price&) {}
bool MapStartStepsHost::IsOpenedDailyGiftPopup() const {
    return false;
}

} // namespace Metagame
