/*
 * Raises the hero's hits while slowing the hero and blocking rolls. Initialization reads the
 * parameters, binds ChangeAttack to the target's attack changer and loads the effect hidden. Apply
 * switches all of this on and starts the period; OnPeriodCutShort undoes it. The two share
 * _originSpeed, which has to be saved before the speed is reduced.
 */
#include "game/buffs/StrengthOakBuff.h"

#include "data/tables/PlayerHelperAbilityData.h"
#include "game/buffs/BuffEffectLoader.h"
#include "game/buffs/BuffParameters.h"
#include "game/buffs/HitRounding.h"
#include "game/buffs/IBuffHelper.h"
#include "game/buffs/StrengthOakBuffEffectSettings.h"
#include "game/player/Player.h"
#include "platform/engine/SceneObject.h"

namespace Game::Buffs {

ILevelBuff*
StrengthOakBuff::Create(Engine::SceneObject& target,
                        const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                        IBuffHelper& buffHelper) {
    return AddInitialized<StrengthOakBuff>(target, phAbilityData, buffHelper);
}

void StrengthOakBuff::Initialization(
    Engine::SceneObject& target,
    const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
    IBuffHelper& buffHelper) {
    const BuffParameters parameters(phAbilityData.Params(), 4);
    _effectTime = parameters.GetFloat(0);
    _percentAttack = parameters.GetInt(1);
    _slowing = parameters.GetFloat(2);
    _cooldownTime = parameters.GetFloat(3);
    _target = target.GetComponent<Player::Player>();
    if (!_target)
        return;
    _attackChanger.Reset(FindAttackChanger(target), Units::ChangeHPFunc::Bind(this, &StrengthOakBuff::ChangeAttack));
    const auto* settings = BuffEffectLoader::FindSettings<StrengthOakBuffEffectSettings>(
        buffHelper, Metagame::MetagameTablesData::PlayerHelpers::BuffType::StrengthOak);
    if (!settings)
        return;
    _abilityEffect = BuffEffectLoader::Instantiate(settings->AssetBundleName, settings->ScreenEffectName,
                                                   BuffEffectLoader::AbilityAnchor(target));
    // The effect is loaded once and kept hidden; Apply and OnPeriodCutShort only switch it on and
    // off.
    if (Engine::SceneObject* effect = _abilityEffect.Get())
        effect->SetActive(false);
}

void StrengthOakBuff::Apply(UI::Utils::IActivatorHelper* activatorHelper) {
    _attackChanger.Reregister();
    if (Player::Player* hero = _target.Get()) {
        // A restart keeps the speed from before the first Apply, so the end gives that one back.
        if (!isActive()) {
            // With speed 10 and slowing 30 the hero runs at 10 x 0.7 = 7. Saving again on a
            // restart would store 7 as the original speed and slow the hero further to 4.9.
            _originSpeed = hero->Speed;
            hero->Speed *= GetSlowingModifier();
        }
        hero->canRoll = false;
    }
    StartSingleWaitPeriod(_effectTime);
    if (Engine::SceneObject* effect = _abilityEffect.Get())
        effect->SetActive(true);
    ActivateCommon(activatorHelper);
}

void StrengthOakBuff::OnPeriodCutShort() {
    _attackChanger.UnregisterAll();
    if (Player::Player* hero = _target.Get()) {
        // The saved speed is written back rather than divided out, so a slowing of 100, which
        // makes the modifier 0, can be undone too.
        hero->Speed = _originSpeed;
        hero->canRoll = true;
    }
    if (Engine::SceneObject* effect = _abilityEffect.Get())
        effect->SetActive(false);
}

Units::ChangeHPInfo& StrengthOakBuff::ChangeAttack(Units::ChangeHPInfo& changeHPInfo) {
    // A hit of 50 with 20 per cent becomes 50 + 10 = 60. The record is changed in place and the
    // same one is returned.
    changeHPInfo.ChangeHP = AddPercent(changeHPInfo.ChangeHP, static_cast<float>(_percentAttack));
    return changeHPInfo;
}

} // namespace Game::Buffs
