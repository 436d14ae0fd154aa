#pragma once

#include "game/buffs/BuffParameters.h"
#include "game/buffs/ILevelBuff.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Delegate.h"

#include <cstddef>
#include <optional>

namespace Metagame::MetagameTablesData::PlayerHelpers {
class PlayerHelperAbilityData;
}

namespace Game::Player {
class Player;
}

namespace Game::Buffs {

class IBuffHelper;

// Base of the player-helper abilities: a component on the hero that implements ILevelBuff with what every ability
// shares (the cooldown, the finish callback, an empty Cancel) and runs the two timed periods on its own routines.
// An ability reads its numbers with BuffParameters, finds and places its effect with BuffEffectLoader and changes
// hits through ChangeFunctionRegistration; it calls ActivateCommon at the end of its Apply.
//
// The standard active period of D and F seconds (StartActivePeriod) waits D - F seconds (none when negative), calls
// OnEndTrigger (the ability sets its end trigger), waits F seconds and calls OnPeriodEnd (the ability undoes its
// changes and calls InvokeFinishCallback). The single-wait period (StartSingleWaitPeriod) waits D seconds and then
// calls both at once. Starting either stops every routine of the ability first, so an Apply during a period
// restarts it. Waits count game time.
//
// isActive() holds from the start of a period until its OnPeriodEnd: an Apply that finds it true keeps the
// registrations and the hero's state it already changed (the speed captured before the first Apply), so a restart
// never leaves a lasting change. A period whose routine stops because the ability's object is switched off or
// destroyed ends with OnPeriodCutShort instead: the ability undoes its changes, without the finish callback.
class BaseLevelBuff : public Engine::Component, public ILevelBuff {
public:
    void Cancel(UI::Utils::IActivatorHelper* /*activatorHelper*/) override {}
    float GetCooldownTime() override { return _cooldownTime; }
    void SetFinishCallback(Runtime::Delegate<void()> finish) override { _finishCallback = std::move(finish); }

    bool isActive() const { return _active; }

protected:
    // What an ability's static Create does: adds a Buff to the target and initialises it from the row.
    template <class Buff>
    static ILevelBuff* AddInitialized(Engine::SceneObject& target,
                                      const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& data,
                                      IBuffHelper& buffHelper) {
        Buff* buff = target.AddComponent<Buff>();
        buff->Initialization(target, data, buffHelper);
        return buff;
    }

    // The row's `count` numbers when it holds them all. Otherwise none, and the ability keeps no cooldown: it exists
    // but does nothing.
    std::optional<BuffParameters>
    ReadCompleteParameters(const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& data,
                           std::size_t count);
    // The hero the ability is on; none when the target is no hero.
    static Player::Player* FindHero(const Engine::SceneObject& target);

    void StartActivePeriod(float duration, float finishTime);
    void StartSingleWaitPeriod(float duration);
    // Stops the running period without OnEndTrigger or OnPeriodEnd (isActive() turns false): for an ability that
    // ends early and undoes its changes itself.
    void StopPeriod();
    virtual void OnEndTrigger() {}
    // By default the ability undoes its changes as when cut short, then finishes.
    virtual void OnPeriodEnd() {
        OnPeriodCutShort();
        InvokeFinishCallback();
    }
    virtual void OnPeriodCutShort() {}
    void OnDisable() override;
    void InvokeFinishCallback() const;
    // The button's common use (spends a charge, starts the cooldown, shows the active frame); nothing without one.
    static void ActivateCommon(UI::Utils::IActivatorHelper* activatorHelper);

    float _cooldownTime = 0.0f;
    Runtime::Delegate<void()> _finishCallback;

private:
    Engine::Routine ActivePeriod(float duration, float finishTime);
    Engine::Routine SingleWaitPeriod(float duration);
    void EndPeriod();

    bool _active = false;
};

} // namespace Game::Buffs
