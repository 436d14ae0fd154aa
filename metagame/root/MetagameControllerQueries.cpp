#include "metagame/root/MapStartStepsHost.h"
#include "metagame/root/MetagameController.h"

namespace Metagame {

bool MetagameController::IsContentUnlocked(EntityType) const {
    return false;
}
bool MetagameController::IsStorylineMissionFinishedCount(std::int32_t) const {
    return false;
}
bool MetagameController::HasPlayerHelper() const {
    return false;
}
bool MetagameController::CheckOperationItem(const std::string&, Game::Tutorial::OperationItemType) const {
    return false;
}
std::string MetagameController::GetItemIDByItemType(MetagameTablesData::ItemType) const {
    return {};
}
bool MetagameController::HasCurrency(const Price&) const {
    return false;
}
bool MetagameController::IsGameLoadingStateFinish(StartStepState state) const {
    return _startStepsController && _startStepsController->IsGameLoadingStateFinish(state);
}
const MetagameTablesData::MetagameData* MetagameController::GetMetagameData() const {
    return _metagameData;
}
const MetagameTablesData::LotteryRewardData* MetagameController::GetPlayerHelperRewardData(std::string_view) const {
    return nullptr;
}
std::optional<Store::PlayerHelperInfo> MetagameController::GetPlayerHelperInfo(std::string_view) const {
    return std::nullopt;
}
const MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData*
MetagameController::GetPlayerHelperAbilityData(std::string_view) const {
    return nullptr;
}
Engine::Routine MetagameController::ShowDialog(UI::Metagame::MetagameTextSettingType) {
    co_return;
}

void MetagameController::CreateStartSteps() {
    _startStepsHost = std::make_unique<MapStartStepsHost>(*this);
    _startStepsController = std::make_unique<StartStepsController>(_startStepsHost.get());
}

void MetagameController::StartStartSteps() {
    if (!_startStepsController)
        return;
    _startStepsController->AddStartStep(StartStepState::StoryDialog);
    _startStepsController->Start();
}

void MetagameController::DisposeStartSteps() {
    if (_startStepsController)
        _startStepsController->Dispose();
}

} // namespace Metagame
