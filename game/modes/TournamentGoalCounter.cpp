/*
 * Counts progress towards a tournament goal and tells the mission controller when it is reached. A
 * mode sends a token to the HUD, and its landing callback is where the mode can call Increment,
 * which refreshes the HUD and may finish the mission. The shared count of flying tokens doubles as
 * the counter's lifetime marker: callbacks hold it weakly and do nothing once the counter is
 * destroyed.
 */
#include "game/modes/TournamentGoalCounter.h"

#include "game/modes/IModeGameController.h"
#include "game/modes/TournamentGoalTexts.h"
#include "game/shared/IGUIController.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"

#include <memory>
#include <string>

#include <utility>

namespace Game::GameModes {

TournamentGoalCounter::TournamentGoalCounter(IModeGameController* host, std::int32_t maxCount)
    : _host(host)
    , _maxCount(maxCount) {}

std::int32_t TournamentGoalCounter::CountedGoal(const CreateModeInfo& info,
                                                Metagame::MetagameTablesData::GameTournament::GameModeType type) {
    const std::int32_t param = TournamentModeParam(info);
    if (param >= 1)
        return param;
    Runtime::Log::Warning("Tournament goal " + Runtime::EnumName(type) + ": the goal " + std::to_string(param) +
                          " is below 1; counting to 1");
    return 1;
}

void TournamentGoalCounter::CreateHUD(const CreateModeInfo& info,
                                      Metagame::MetagameTablesData::GameTournament::GameModeType type,
                                      CreateModeGUIInfo::MissionFailInfoFunc getMissionFailInfo,
                                      CreateCounterModeGUIInfo::Registrator registrator) const {
    if (!info.GUIController)
        return;
    TournamentGoalTexts texts = TournamentGoalTexts::Find(info, type, _maxCount);
    info.GUIController->CreateTournamentController(std::make_shared<CreateCounterModeGUIInfo>(
        type, _maxCount, std::move(texts.ModeDescription), std::move(texts.ModifiersDescription),
        std::move(getMissionFailInfo), std::move(registrator)));
}

void TournamentGoalCounter::Increment() {
    if (reached())
        return;
    ++_currrentCount;
    if (_refreshAction)
        _refreshAction(_currrentCount, _maxCount);
    // The early return above means the target was not yet reached on entry, so this holds only for
    // the increment that reaches it. The HUD has its final count before the finish starts.
    if (reached() && _host)
        _host->PreMissionFinish();
}

void TournamentGoalCounter::SendToken(Level::RewardType type, Engine::Vector3 position,
                                      Runtime::Delegate<void()> landed) {
    // With no host there is no flight, so the token lands at once and never enters the flying
    // count.
    if (!_host) {
        if (landed)
            landed();
        return;
    }
    // Raised before the host call, so a token that lands during that call still finds itself
    // counted.
    ++*_tokensInFlight;
    _host->InitTournamentToken(type, position,
                               [flying = std::weak_ptr<std::int32_t>(_tokensInFlight), landed = std::move(landed)] {
                                   const std::shared_ptr<std::int32_t> count = flying.lock();
                                   if (!count)
                                       return;
                                   // Lowered before `landed` runs, so a token is not counted as
                                   // both flying and landed. With a target of 3, a count of 1 and
                                   // one token in flight, the callback's increment gives 2 + 0,
                                   // and CanReach is rightly false.
                                   --*count;
                                   if (landed)
                                       landed();
                               });
}

Level::Reward::TakeRewardAction TournamentGoalCounter::TakeAction(Level::Reward::TakeRewardAction take) const {
    return [alive = std::weak_ptr<std::int32_t>(_tokensInFlight),
            take = std::move(take)](Level::RewardType type, std::int32_t amount, Engine::Vector3 position) {
        if (!alive.expired())
            take(type, amount, position);
    };
}

Runtime::Delegate<void()> TournamentGoalCounter::AddReward(Engine::SceneObject& object, Level::RewardType type,
                                                           Level::Reward::TakeRewardAction take) const {
    Level::Reward* reward = object.AddComponent<Level::Reward>();
    // The amount is 0 because the reward only signals that it was taken; the count itself changes
    // through Increment.
    reward->Init(type, 0, TakeAction(std::move(take)));
    return [ref = Engine::ObjectRef<Level::Reward>(reward)] {
        if (Level::Reward* held = ref.Get())
            held->TakeReward();
    };
}

} // namespace Game::GameModes
