/*
 * Stands in for the mission controller and records what a game mode asks of it. Tokens form a
 * queue: InitTournamentToken appends one, LandOne runs the action at `landed`, and landed tokens
 * stay in the list until Reset.
 */
#include "tests/game/modes/ModeHostDouble.h"

namespace Game::GameModes::Testing {

bool ModeHostDouble::IsPlayerSpawned() const {
    return spawned;
}

void ModeHostDouble::TakeReward(Level::RewardType type, std::int32_t amount, Engine::Vector3) {
    taken.emplace_back(type, amount);
}

IModeGameController::AddMiniMapObjectAction ModeHostDouble::GetAddMiniMapObjectAction() const {
    // The method is const, so the lambda can append only because the vector is mutable. It
    // captures `this`, so the double must outlive the action.
    return [this](UI::Elements::IMinimapObject* object) { minimap.push_back(object); };
}

IModeGameController::RegistorEnemyAction ModeHostDouble::GetRegistorEnemyAction() const {
    return [this](Units::Enemies::EnemyController* enemy) { registered.push_back(enemy); };
}

Units::Enemies::BaseEnemySetting* ModeHostDouble::GetBaseEnemySetting() {
    return nullptr;
}

Game::RefreshEvent& ModeHostDouble::GetRefreshRewardEvent() {
    return refresh;
}

Statistics::PlayerStatistics& ModeHostDouble::GetPlayerStatistics() {
    return statistics;
}

Metagame::MetagameTablesData::InventoryItems::InventoryItem* ModeHostDouble::GetPlayerHelperItem() {
    return helperItem;
}

void ModeHostDouble::InitTournamentToken(Level::RewardType type, Engine::Vector3, Runtime::Delegate<void()> action) {
    tokens.push_back({type, std::move(action)});
}

void ModeHostDouble::PreMissionFinish() {
    ++finishes;
}

std::optional<MissionFailInfo> ModeHostDouble::GetMissionFailInfo() {
    // Counted before the check, so a question answered with no record counts too.
    ++failInfos;
    if (!spawned)
        return std::nullopt;
    return MissionFailInfo{};
}

void ModeHostDouble::StartModeRoutine(Engine::Routine routine) {
    routines.push_back(std::move(routine));
}

bool ModeHostDouble::LandOne() {
    if (landed == tokens.size())
        return false;
    // The index advances before the action runs, so inFlight called from within it no longer
    // includes this token.
    tokens[landed++].land();
    return true;
}

void ModeHostDouble::LandAll() {
    while (LandOne()) {
    }
}

std::size_t ModeHostDouble::inFlight() const {
    return tokens.size() - landed;
}

void ModeHostDouble::Reset() {
    taken.clear();
    minimap.clear();
    registered.clear();
    tokens.clear();
    // Has to return to 0 along with the cleared list, or the unsigned subtraction in inFlight
    // would wrap.
    landed = 0;
    finishes = 0;
    failInfos = 0;
    routines.clear();
}

} // namespace Game::GameModes::Testing
