/*
 * Lets the hero aim and throw a bomb that deals a share of the weapon's damage, paid for with a
 * share of the hero's health. Initialization prepares both damage records and creates the bomb,
 * the particles and the screen effect. Apply puts the hero into aiming mode and hands over a
 * callback; when a position comes back, OnUseBomb throws the bomb and hurts the hero. _bombAimming
 * separates the two states: a second Apply during aiming, like Cancel, goes through ResetWeapon
 * and throws nothing.
 */
#include "game/buffs/MurmanShellBuff.h"

#include "data/tables/PlayerHelperAbilityData.h"
#include "game/buffs/BuffEffectLoader.h"
#include "game/buffs/BuffParameters.h"
#include "game/buffs/IBuffHelper.h"
#include "game/buffs/MurmanShellBuffEffectSettings.h"
#include "game/player/Player.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "services/bundles/AssetBundleUtils.h"
#include "ui/utils/IActivatorHelper.h"

namespace Game::Buffs {

using Metagame::MetagameTablesData::PlayerHelpers::BuffType;
using Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData;
using UI::Utils::PlayerHelperViewState;

ILevelBuff* MurmanShellBuff::Create(Engine::SceneObject& target, const PlayerHelperAbilityData& phAbilityData,
                                    IBuffHelper& buffHelper) {
    return AddInitialized<MurmanShellBuff>(target, phAbilityData, buffHelper);
}

void MurmanShellBuff::Initialization(Engine::SceneObject& target, const PlayerHelperAbilityData& phAbilityData,
                                     IBuffHelper& buffHelper) {
    const auto parameters = ReadCompleteParameters(phAbilityData, 4);
    // An incomplete row leaves the ability without a hero and a bomb, so Apply returns at its
    // first check.
    if (!parameters)
        return;
    _multiplierCharge = parameters->GetFloat(0, 1.0f);
    _percentWeaponDamage = parameters->GetFloat(1);
    _percentHPPlayerDamage = parameters->GetFloat(2);
    _cooldownTime = parameters->GetFloat(3);
    Player::Player* player = FindHero(target);
    if (!player)
        return;
    _target = player;
    auto* health = target.GetComponent<Units::HealthController>();
    _healthController = health;
    // The price is fixed now from the total health, not from what is left at the throw: 200 points
    // at 10 per cent cost 20. Without a health component it is 0.
    const Units::ChangeHPInfo selfDamage(nullptr, Units::ReasonChangeHP::UsePlayerHelper, Units::TypeChangeHP::Decrease,
                                         (health ? health->GetTotalHealthPoint() : 0.0f) * _percentHPPlayerDamage /
                                             100.0f,
                                         1.0f, Units::FlyDamageSideType::Back);
    _selfDamageInfo.Set(selfDamage);
    _selfDamageInfo.UseRandom = false;
    // Has to be fetched before InitEffect, which derives the bomb's damage from this record.
    _damageInfo = player->GetWeaponDamageInfo();
    // The equipped helper's lasting effect: it holds for the whole mission, whether the bomb is thrown or not.
    player->ApplyChargeHelperMultiplier(_multiplierCharge);
    InitEffect(phAbilityData.GetBuffType(), buffHelper);
}

void MurmanShellBuff::InitEffect(BuffType buffType, IBuffHelper& buffHelper) {
    const auto* settings = BuffEffectLoader::FindSettings<MurmanShellBuffEffectSettings>(buffHelper, buffType);
    if (!settings)
        return;
    Engine::AssetBundle* bundle = AssetBundles::AssetBundleUtils::GetAssetBundle(settings->AssetBundleName);
    if (!bundle)
        return;
    // Initialization returns early without a hero and sets _target before calling this method, so
    // the reference can be dereferenced here.
    Player::Player& hero = *_target.Get();
    if (Engine::SceneObject* copy = BuffEffectLoader::InstantiateBeside(
            settings->AssetBundleName, settings->BombWeaponProtoName, hero.sceneObject())) {
        auto* bomb = copy->GetComponent<Units::Weapons::BombWeapon>();
        if (!bomb) {
            // A template without a BombWeapon is of no use; _bombWeapon stays empty and Apply then
            // does nothing.
            Engine::Object::Destroy(copy);
        } else {
            // Parked out of the level until a throw moves it.
            copy->transform().SetPosition(copy->transform().position() + Engine::Vector3{0.0f, 10000.0f, 0.0f});
            _bombWeapon = bomb;
            if (_damageInfo) {
                // The share is applied to a copy, so the hero's own weapon record keeps its
                // values. A range of 80 to 120 at 150 per cent becomes 120 to 180 for the bomb.
                auto record = std::make_shared<Units::ChangeHPInfo>(*_damageInfo);
                record->UseRandom = _damageInfo->UseRandom;
                record->MinChangeHP *= _percentWeaponDamage / 100.0f;
                record->MaxChangeHP *= _percentWeaponDamage / 100.0f;
                bomb->SetDamageInfo(std::move(record));
            }
        }
    }
    _selfDamageEffect = AssetBundles::AssetBundleUtils::LoadComponentProto<Engine::Render::ParticleSystem>(
        bundle, settings->SelfDamageEffect, hero.GetPlayerHelperAbilityTransform());
    if (Engine::SceneObject* screen = BuffEffectLoader::Instantiate(
            settings->AssetBundleName, settings->ScreenEffectName, BuffEffectLoader::ScreenLayer(buffHelper))) {
        // Hidden until aiming starts; ShowScreenEffect switches it from then on.
        screen->SetActive(false);
        _screenEffect = &screen->transform();
    }
}

void MurmanShellBuff::ShowScreenEffect(bool show) {
    if (Engine::Transform* screen = _screenEffect.Get())
        screen->sceneObject().SetActive(show);
}

void MurmanShellBuff::Apply(UI::Utils::IActivatorHelper* activatorHelper) {
    Units::Weapons::BombWeapon* bomb = _bombWeapon.Get();
    Player::Player* hero = _target.Get();
    if (!bomb || !hero)
        return;
    // A second use while aiming calls the throw off instead of starting another.
    if (_bombAimming) {
        ResetWeapon();
        return;
    }
    // The callback stays with the hero until a position is chosen, so it holds a reference to the
    // buff and checks it rather than relying on a plain this. The button gets its single
    // activation only after the throw.
    const bool aiming = hero->EnableBombAmmingAction(
        true, [self = Engine::ObjectRef<MurmanShellBuff>(this), activatorHelper](Engine::Vector3 position) {
            MurmanShellBuff* buff = self.Get();
            if (!buff)
                return;
            buff->OnUseBomb(position);
            if (activatorHelper)
                activatorHelper->Activate(PlayerHelperViewState::SingleActivateState);
        });
    // The hero refused to aim. Nothing has been changed yet, so the button is released and the
    // next use can simply try again.
    if (!aiming) {
        if (activatorHelper)
            activatorHelper->CancelActivate(UI::Utils::CooldownActivatorCancelType::NoTarget);
        return;
    }
    _bombAimming = true;
    ShowScreenEffect(true);
    bomb->Aiming();
    bomb->SetShotCount(1);
    // While aiming, the button offers to cancel.
    if (activatorHelper)
        activatorHelper->Activate(PlayerHelperViewState::ActivateWithCancelState);
}

// Leaves aiming mode, then throws and takes the price. The self-damage is dealt here and not in
// Apply, so an aim that is called off costs no health.
void MurmanShellBuff::OnUseBomb(Engine::Vector3 position) {
    if (Player::Player* hero = _target.Get())
        hero->EnableBombAmmingAction(false, {});
    _bombAimming = false;
    ShowScreenEffect(false);
    if (Units::Weapons::BombWeapon* bomb = _bombWeapon.Get())
        bomb->Fire(position);
    if (Units::HealthController* health = _healthController.Get()) {
        // A copy: the hero's damage changers rewrite the record they are given.
        Units::ChangeHPInfo selfDamage(_selfDamageInfo);
        health->ReciveChangerHP(selfDamage, nullptr);
    }
    if (Engine::Render::ParticleSystem* particles = _selfDamageEffect.Get())
        particles->Play();
}

void MurmanShellBuff::Cancel(UI::Utils::IActivatorHelper* activatorHelper) {
    if (activatorHelper)
        activatorHelper->Activate(PlayerHelperViewState::CancelActiveState);
    // The aim is withdrawn with or without a button to inform.
    ResetWeapon();
}

// The way out of aiming without a throw: the bomb is made ready again instead of fired, and the
// hero's mode, the flag and the screen effect are put back together so that they agree for the
// next Apply.
void MurmanShellBuff::ResetWeapon() {
    if (Units::Weapons::BombWeapon* bomb = _bombWeapon.Get())
        bomb->ReadyToUse();
    if (Player::Player* hero = _target.Get())
        hero->EnableBombAmmingAction(false, {});
    _bombAimming = false;
    ShowScreenEffect(false);
}

} // namespace Game::Buffs
