#include "game/buffs/BaseLevelBuff.h"

#include "ui/utils/IActivatorHelper.h"

#include <algorithm>

namespace Game::Buffs {

void BaseLevelBuff::StartActivePeriod(float duration, float finishTime) {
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

// Every wait lasts at least until the next frame, so a period never ends inside the Apply that starts it.
Engine::Routine BaseLevelBuff::ActivePeriod(float duration, float finishTime) {
    co_await Engine::WaitForSeconds{std::max(0.0, static_cast<double>(duration) - finishTime)};
    OnEndTrigger();
    co_await Engine::WaitForSeconds{std::max(0.0, static_cast<double>(finishTime))};
    EndPeriod();
}

Engine::Routine BaseLevelBuff::SingleWaitPeriod(float duration) {
    co_await Engine::WaitForSeconds{std::max(0.0, static_cast<double>(duration))};
    OnEndTrigger();
    EndPeriod();
}

void BaseLevelBuff::EndPeriod() {
    _active = false;
    OnPeriodEnd();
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
