/*
 * Charges the hero's weapon for a while so that its hits leave a shock on the units they strike,
 * and discharges shocked units in pairs. Initialization reads the numbers and prepares the hidden
 * visuals; Apply then registers ApplyShockAttack on the weapon and starts the period. Each changed
 * hit carries a side effect that calls SetDebuff on the struck unit, which looks for a partner
 * through DebuffInRange and, if there is one, damages both and draws the chain. The hit's share
 * travels from ApplyShockAttack to the jump in _debuffDamage, and _shockedEnemies holds the
 * candidates across hits.
 */
#include "game/buffs/ChainLightningBuff.h"

#include "data/tables/PlayerHelperAbilityData.h"
#include "game/buffs/BuffEffectLoader.h"
#include "game/buffs/BuffParameters.h"
#include "game/buffs/ChainLightningEffectSettings.h"
#include "game/buffs/HitRounding.h"
#include "game/buffs/IBuffHelper.h"
#include "game/buffs/ShockDebuff.h"
#include "game/player/Player.h"
#include "game/units/HealthController.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Game::Buffs {

using Metagame::MetagameTablesData::PlayerHelpers::BuffType;
using Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData;
using Units::DebuffInfo;
using Units::DebuffState;
using Units::DebuffType;

ILevelBuff* ChainLightningBuff::Create(Engine::SceneObject& target, const PlayerHelperAbilityData& phAbilityData,
                                       IBuffHelper& buffHelper) {
    return AddInitialized<ChainLightningBuff>(target, phAbilityData, buffHelper);
}

void ChainLightningBuff::Initialization(Engine::SceneObject& target, const PlayerHelperAbilityData& phAbilityData,
                                        IBuffHelper& buffHelper) {
    const BuffParameters parameters(phAbilityData.Params(), 3);
    _abilityTime = parameters.GetFloat(0);
    _damagePercent = parameters.GetFloat(1);
    _cooldownTime = parameters.GetFloat(2);
    auto* player = target.GetComponent<Player::Player>();
    // On a target without a Player nothing more is set up: the attack changer stays empty, so
    // Apply registers no change function.
    if (!player)
        return;
    _player = player;
    InitEffect(target, phAbilityData.GetBuffType(), buffHelper);
    // Reset just stores the weapon and the function; hits are unaffected until Apply registers it.
    _attackChanger.Reset(FindAttackChanger(target),
                         Units::ChangeHPFunc::Bind(this, &ChainLightningBuff::ApplyShockAttack));
}

void ChainLightningBuff::InitEffect(Engine::SceneObject& target, BuffType buffType, IBuffHelper& buffHelper) {
    const auto* settings = BuffEffectLoader::FindSettings<ChainLightningEffectSettings>(buffHelper, buffType);
    if (!settings)
        return;
    // Triggers, radius and finish time are copied before the hero lookup, so a hero with no entry
    // of its own still gets the configured reach and timing.
    _startTriggerID = settings->StartTriggerID;
    _endTriggerID = settings->EndTriggerID;
    _abilityRadius = settings->AbilityRadius;
    _finishTime = settings->FinishTime;
    const auto* hero = BuffEffectLoader::FindHeroSettings(settings->HeroSettings, buffHelper.GetHeroType());
    if (!hero)
        return;
    Engine::SceneObject* effect = BuffEffectLoader::Instantiate(settings->AssetBundleName, hero->EffectName,
                                                                BuffEffectLoader::Bone(target, hero->BoneName));
    if (!effect)
        return;
    // Kept hidden until Apply shows it, since the effect is built when the ability is set up, not
    // when it is used.
    effect->SetActive(false);
    _abilityEffect = effect;
    _animator = effect->GetComponent<Engine::Animator>();
    BuffEffectLoader::TakeHeroSorting(target, *effect);
    // The chain is created without a parent because SetChain puts it at a world position between
    // two units. It is reached only once the hero's own effect exists.
    if (const Engine::Template* chainProto = settings->ChainEffect.Get())
        if (Engine::SceneObject* chain = Engine::Object::Instantiate(chainProto))
            _chainEffect = chain->GetComponent<ChainEffectHelper>();
}

void ChainLightningBuff::Apply(UI::Utils::IActivatorHelper* activatorHelper) {
    // Leaves exactly one registration, so applying again during an active period does not run
    // ApplyShockAttack twice per hit.
    _attackChanger.Reregister();
    if (Engine::SceneObject* effect = _abilityEffect.Get())
        effect->SetActive(true);
    if (Engine::Animator* animator = _animator.Get()) {
        // Both triggers are cleared first: an end trigger left over from an earlier period could
        // otherwise finish the effect as soon as it starts.
        animator->ResetTrigger(_startTriggerID);
        animator->ResetTrigger(_endTriggerID);
        animator->SetTrigger(_startTriggerID);
    }
    StartActivePeriod(_abilityTime, _finishTime);
    ActivateCommon(activatorHelper);
}

void ChainLightningBuff::OnEndTrigger() {
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(_endTriggerID);
}

// Stops further hits from being changed and hides the effect at once, without setting the end
// trigger. Units already shocked keep their shock and stay listed.
void ChainLightningBuff::OnPeriodCutShort() {
    _attackChanger.UnregisterAll();
    if (Engine::SceneObject* effect = _abilityEffect.Get())
        effect->SetActive(false);
}

Units::ChangeHPInfo& ChainLightningBuff::ApplyShockAttack(Units::ChangeHPInfo& changeHPInfo) {
    // Stored in a member because the jump happens later, when the struck unit runs its side
    // effect. The hit's own ChangeHP is left as it was.
    _debuffDamage = RoundedShare(changeHPInfo.ChangeHP, _damagePercent);
    AddStruckUnitEffect(changeHPInfo, Units::SideEffectDamageType::Shock, *this,
                        [](ChainLightningBuff& buff, Units::HealthController& struck) { buff.SetDebuff(&struck); });
    return changeHPInfo;
}

void ChainLightningBuff::SetDebuff(Units::HealthController* healthController) {
    if (!healthController)
        return;
    // The component is reused after a discharge: a unit struck before has its shock switched on
    // again, and a new one is given its HealthController through SetInfo.
    auto* shock = healthController->GetComponent<ShockDebuff>();
    if (shock)
        shock->SetDebuff(true);
    else
        (shock = healthController->sceneObject().AddComponent<ShockDebuff>())->SetInfo(*healthController);
    // A unit is listed once however often it is shocked, and it keeps its first position, which
    // matters for ties in DebuffInRange.
    if (std::none_of(_shockedEnemies.begin(), _shockedEnemies.end(),
                     [healthController](const auto& listed) { return listed.Get() == healthController; }))
        _shockedEnemies.emplace_back(healthController);

    // With no partner the struck unit simply stays shocked and can become the partner of a unit
    // struck later.
    Units::HealthController* partner = DebuffInRange(healthController);
    if (!partner)
        return;
    // Needs no null check, because DebuffInRange returns only units that have a ShockDebuff.
    auto* partnerShock = partner->GetComponent<ShockDebuff>();
    // One record each: a receiver's change functions rewrite the record they are given.
    const auto jump = [this] {
        return Units::ChangeHPInfo(nullptr, Units::ReasonChangeHP::ShockDebuff, Units::TypeChangeHP::Decrease,
                                   static_cast<float>(_debuffDamage), 1.0f, Units::FlyDamageSideType::Back);
    };
    Units::ChangeHPInfo toPartner = jump();
    partnerShock->ApplyDamage(toPartner);
    Units::ChangeHPInfo toStruck = jump();
    shock->ApplyDamage(toStruck);
    DrawChain(*partner, *healthController);
    // Discharging both makes them fail the status check in DebuffInRange until another hit shocks
    // them, so one charge pays for one jump.
    partnerShock->SetDebuff(false);
    shock->SetDebuff(false);
    healthController->UpdateDebuff(DebuffInfo(DebuffState::NotWork, DebuffType::Shock));
    partner->UpdateDebuff(DebuffInfo(DebuffState::NotWork, DebuffType::Shock));
}

Units::HealthController* ChainLightningBuff::DebuffInRange(const Units::HealthController* healthController) const {
    const Player::Player* player = _player.Get();
    if (!player)
        return nullptr;
    // Distance is measured from the hero, not from the struck unit, so the two ends of a chain may
    // be further apart than the radius.
    const Engine::Vector3 hero = player->transform().position();
    Units::HealthController* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const auto& listed : _shockedEnemies) {
        Units::HealthController* unit = listed.Get();
        // Since entries stay in the list, it can hold references to units that are gone, dead or
        // already discharged; these checks and the status check below filter them out at each
        // search.
        if (!unit || unit == healthController || unit->IsDead())
            continue;
        const auto* shock = unit->GetComponent<ShockDebuff>();
        if (!shock || !shock->GetStatus())
            continue;
        const float distance = Engine::Vector3::Distance(unit->transform().position(), hero);
        // The <= comparison lets a later unit replace an equally near one: for distances 5, 3 and
        // 3 the third is chosen. A unit exactly at the radius still counts.
        if (distance <= _abilityRadius && (!nearest || distance <= nearestDistance)) {
            nearest = unit;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Places the chain halfway between the units and scales it to their distance. For a partner at (3,
// 4, 0) and a struck unit at the origin, the length is 5, the centre (1.5, 2, 0) and the angle
// acos(0.6), about 53 degrees.
void ChainLightningBuff::DrawChain(const Units::HealthController& partner, const Units::HealthController& struck) {
    ChainEffectHelper* chain = _chainEffect.Get();
    if (!chain)
        return;
    const Engine::Vector3 p = partner.transform().position();
    const Engine::Vector3 q = struck.transform().position();
    const Engine::Vector3 between = p - q;
    const float length = between.magnitude();
    // The unsigned angle to +x, 0 to 180 degrees.
    const float degrees =
        length > 0.0f ? std::acos(std::clamp(between.x / length, -1.0f, 1.0f)) * 180.0f / std::numbers::pi_v<float>
                      : 0.0f;
    chain->SetChain((p + q) / 2.0f, Engine::Vector3{length, length, length},
                    Engine::Quaternion::Euler(0.0f, 0.0f, degrees), static_cast<float>(_debuffDamage));
}

} // namespace Game::Buffs
