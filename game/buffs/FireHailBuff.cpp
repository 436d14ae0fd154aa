/*
 * Prepares a set of fireballs once and launches them in a fan at each use. Initialization reads
 * the parameters, finds the hero and loads the projectiles under the ability anchor, each with its
 * own damage record; Apply then detaches and fires those same objects from the anchor's current
 * position. If the setup stops early, the list stays empty and a use fires nothing.
 */
#include "game/buffs/FireHailBuff.h"

#include "data/tables/PlayerHelperAbilityData.h"
#include "game/buffs/BuffEffectLoader.h"
#include "game/buffs/BuffParameters.h"
#include "game/buffs/FireHailBuffEffectSettings.h"
#include "game/buffs/IBuffHelper.h"
#include "game/player/Player.h"
#include "platform/engine/SceneObject.h"
#include "services/bundles/AssetBundleUtils.h"

#include <memory>

namespace Game::Buffs {

using Metagame::MetagameTablesData::PlayerHelpers::BuffType;
using Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData;

ILevelBuff* FireHailBuff::Create(Engine::SceneObject& target, const PlayerHelperAbilityData& phAbilityData,
                                 IBuffHelper& buffHelper) {
    return AddInitialized<FireHailBuff>(target, phAbilityData, buffHelper);
}

void FireHailBuff::Initialization(Engine::SceneObject& target, const PlayerHelperAbilityData& phAbilityData,
                                  IBuffHelper& buffHelper) {
    const auto parameters = ReadCompleteParameters(phAbilityData, 4);
    if (!parameters)
        return;
    _fireballCount = parameters->GetFloat(0, 1.0f);
    // A parameter of 150 becomes the factor 1.5.
    _percentWeaponDamage = parameters->GetFloat(1) / 100.0f;
    _cooldownTime = parameters->GetFloat(2);
    _timeToDestroy = parameters->GetFloat(3);
    Player::Player* player = FindHero(target);
    if (!player)
        return;
    _target = player;
    InitEffect(phAbilityData.GetBuffType(), buffHelper);
}

void FireHailBuff::InitEffect(BuffType buffType, IBuffHelper& buffHelper) {
    const auto* settings = BuffEffectLoader::FindSettings<FireHailBuffEffectSettings>(buffHelper, buffType);
    if (!settings)
        return;
    Engine::AssetBundle* bundle = AssetBundles::AssetBundleUtils::GetAssetBundle(settings->AssetBundleName);
    if (!bundle)
        return;
    // Needs _target set, as Initialization does just before calling.
    Player::Player& hero = *_target.Get();
    const std::shared_ptr<Units::ChangeHPInfo> weapon = hero.GetWeaponDamageInfo();
    // Without a weapon record the fireballs carry 0 damage.
    const float damage = (weapon ? weapon->ChangeHP : 0.0f) * _percentWeaponDamage;
    // The count is a float, so a fraction adds a whole fireball: 2.5 lets indexes 0, 1 and 2
    // through and makes three.
    for (int index = 0; static_cast<float>(index) < _fireballCount; ++index) {
        auto* fireball = AssetBundles::AssetBundleUtils::LoadComponentProto<Projectiles::Projectile>(
            bundle, settings->FireballPrefabName, hero.GetPlayerHelperAbilityTransform());
        // One failed load ends the loop; fireballs already made are kept.
        if (!fireball)
            break;
        _fireballProjectiles.emplace_back(fireball);
        // The damage is fixed here for the mission; a record drawing from its range at each hit would lose it.
        auto record = fireball->GetDamageInfo() ? std::make_shared<Units::ChangeHPInfo>(*fireball->GetDamageInfo())
                                                : std::make_shared<Units::ChangeHPInfo>();
        // A copied record keeps its own reason; a fresh one is marked as the hero's.
        if (!fireball->GetDamageInfo())
            record->ReasonChange = Units::ReasonChangeHP::Player;
        record->ChangeHP = damage;
        record->UseRandom = false;
        fireball->SetDamageInfo(std::move(record));
    }
    _startPos = settings->StartOffsetPosition;
}

void FireHailBuff::Apply(UI::Utils::IActivatorHelper* activatorHelper) {
    ActivateCommon(activatorHelper);
    StartSingleWaitPeriod(_timeToDestroy);
    const Player::Player* hero = _target.Get();
    const Engine::Transform* anchor = hero ? hero->GetPlayerHelperAbilityTransform() : nullptr;
    // The period has already started, so a use without an anchor runs its time and fires nothing.
    if (!anchor)
        return;
    const std::size_t count = _fireballProjectiles.size();
    // Only a fan of two or more turns between fireballs.
    const Engine::Quaternion step = count > 1
                                        ? Engine::Quaternion::Euler(0.0f, 0.0f, 180.0f / static_cast<float>(count - 1))
                                        : Engine::Quaternion::identity();
    const Engine::Vector3 from = anchor->position() + _startPos;
    // The fan starts along +x and covers a half circle in equal steps: five fireballs turn by 180
    // / 4 = 45 degrees and fly at 0, 45, 90, 135 and 180.
    Engine::Vector3 direction{1.0f, 0.0f, 0.0f};
    for (const auto& reference : _fireballProjectiles) {
        if (Projectiles::Projectile* fireball = reference.Get()) {
            // Detached so that the fireball no longer moves with the hero; its scale is then set
            // back to one.
            fireball->transform().SetParent(nullptr, true);
            fireball->transform().SetLocalScale(Engine::Vector3::one());
            fireball->Fire(from, direction, _timeToDestroy);
        }
        // Turned even when a fireball is gone, so the others keep their own angles.
        direction = step * direction;
    }
}

void FireHailBuff::EndProcess() {
    InvokeFinishCallback();
}

} // namespace Game::Buffs
