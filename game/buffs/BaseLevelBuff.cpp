/*
 * Drives the timed life of an ability through routines and hands each change of phase to virtual
 * hooks. A start stops older routines and sets _active; from there a period is left through
 * EndPeriod, an early StopPeriod or the OnDisable here, and each of them clears the flag.
 */
#include "game/buffs/BaseLevelBuff.h"

#include "data/tables/PlayerHelperAbilityData.h"
#include "game/player/Player.h"
#include "ui/utils/IActivatorHelper.h"

#include <algorithm>

namespace Game::Buffs {

std::optional<BuffParameters>
BaseLevelBuff::ReadCompleteParameters(const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& data,
                                      std::size_t count) {
    BuffParameters parameters(data.Params(), count);
    if (!parameters.complete()) {
        _cooldownTime = 0.0f;
        return std::nullopt;
    }
    return parameters;
}

Player::Player* BaseLevelBuff::FindHero(const Engine::SceneObject& target) {
    return target.GetComponent<Player::Player>();
}

void BaseLevelBuff::StartActivePeriod(float duration, float finishTime) {
    // An older routine left running would reach EndPeriod in the middle of the new period.
    StopAllCoroutines();
    _active = true;
    StartCoroutine(ActivePeriod(duration, finishTime));
}

void BaseLevelBuff::StartSingleWaitPeriod(float duration) {
    StopAllCoroutines();
    _active = true;
    StartCoroutine(SingleWaitPeriod(duration));
}

void BaseLevelBuff::StopPeriod() {
    StopAllCoroutines();
    _active = false;
}

// A period never ends inside the Apply that starts it: with nothing to wait for it still waits for the next frame.
Engine::Routine BaseLevelBuff::ActivePeriod(float duration, float finishTime) {
    // With 10 and 2 seconds the end trigger comes at 8 and the end at 10; with 1 and 2 the
    // difference is -1, so the trigger comes at once and the period lasts 2 seconds, longer than
    // its duration.
    const double untilEndTrigger = static_cast<double>(duration) - finishTime;
    if (untilEndTrigger > 0.0 || finishTime <= 0.0f)
        co_await Engine::WaitForSeconds{std::max(0.0, untilEndTrigger)};
    OnEndTrigger();
    if (finishTime > 0.0f)
        co_await Engine::WaitForSeconds{finishTime};
    EndPeriod();
}

Engine::Routine BaseLevelBuff::SingleWaitPeriod(float duration) {
    co_await Engine::WaitForSeconds{std::max(0.0, static_cast<double>(duration))};
    OnEndTrigger();
    EndPeriod();
}

void BaseLevelBuff::EndPeriod() {
    // Cleared before the hook, so a period started from OnPeriodEnd or its callback keeps its own
    // true flag.
    _active = false;
    OnPeriodEnd();
}

void BaseLevelBuff::OnDisable() {
    // The routine stops with the object; what the period changed must not outlast it.
    if (!_active)
        return;
    _active = false;
    OnPeriodCutShort();
}

void BaseLevelBuff::InvokeFinishCallback() const {
    if (_finishCallback)
        _finishCallback();
}

void BaseLevelBuff::ActivateCommon(UI::Utils::IActivatorHelper* activatorHelper) {
    if (activatorHelper)
        activatorHelper->Activate(UI::Utils::PlayerHelperViewState::CommonActivateState);
}

} // namespace Game::Buffs
