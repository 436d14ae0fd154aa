#pragma once

#include "data/tables/BuffType.h"
#include "game/buffs/BaseLevelBuff.h"
#include "game/units/ChangeHPInfo.h"
#include "game/units/HealthController.h"
#include "game/units/weapons/BombWeapon.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Record.h"

#include <memory>

namespace Metagame::MetagameTablesData::PlayerHelpers {
class PlayerHelperAbilityData;
}

namespace Game::Player {
class Player;
}

namespace Game::Buffs {

class IBuffHelper;

// A shell bomb thrown at an enemy the player picks on screen, through the HUD's bomb aiming (which pauses the
// game): the first press starts aiming and offers a cancel, the pick throws the bomb (one helper charge) and costs
// the hero a share of its maximum health. While the mission lasts the hero gains more helper charges per pickup,
// used or not. Parameters: charge multiplier (unparsable: 1), per cent of the weapon damage for the bomb, per cent
// of the hero's maximum health per throw, cooldown.
class MurmanShellBuff : public BaseLevelBuff {
public:
    static ILevelBuff* Create(Engine::SceneObject& target,
                              const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                              IBuffHelper& buffHelper);
    void Initialization(Engine::SceneObject& target,
                        const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                        IBuffHelper& buffHelper);

    // Starts aiming, or ends it when already aiming; nothing without a bomb weapon.
    void Apply(UI::Utils::IActivatorHelper* activatorHelper) override;
    // The button's cancel while aiming: its normal look back, no charge spent.
    void Cancel(UI::Utils::IActivatorHelper* activatorHelper) override;

    // Ends aiming without a throw.
    void ResetWeapon();
    // The HUD's pick: throws the bomb there and hurts the hero.
    void OnUseBomb(Engine::Vector3 position);
    // Returns the record unchanged.
    Units::ChangeHPInfo& ChangeAttack(Units::ChangeHPInfo& changeHPInfo) { return changeHPInfo; }

    HALVO_FIELDS(MurmanShellBuff, HALVO_FIELD(_cooldownTime, "_cooldownTime"),
                 HALVO_FIELD(_selfDamageEffect, "_selfDamageEffect"), HALVO_FIELD(_target, "_target"),
                 HALVO_FIELD(_multiplierCharge, "_multiplierCharge"),
                 HALVO_FIELD(_percentWeaponDamage, "_percentWeaponDamage"),
                 HALVO_FIELD(_percentHPPlayerDamage, "_percentHPPlayerDamage"), HALVO_FIELD(_bombWeapon, "_bombWeapon"),
                 HALVO_FIELD(_healthController, "_healthController"), HALVO_FIELD(_bombAimming, "_bombAimming"),
                 HALVO_FIELD(_screenEffect, "_screenEffect"))

private:
    void InitEffect(Metagame::MetagameTablesData::PlayerHelpers::BuffType buffType, IBuffHelper& buffHelper);
    void ShowScreenEffect(bool show);

    Engine::ObjectRef<Engine::Render::ParticleSystem> _selfDamageEffect;
    Engine::ObjectRef<Player::Player> _target;
    float _multiplierCharge = 1.0f;
    float _percentWeaponDamage = 0.0f;
    float _percentHPPlayerDamage = 0.0f;
    Engine::ObjectRef<Units::Weapons::BombWeapon> _bombWeapon;
    Engine::ObjectRef<Units::HealthController> _healthController;
    std::shared_ptr<Units::ChangeHPInfo> _damageInfo;
    Units::ChangeHPInfo _selfDamageInfo;
    bool _bombAimming = false;
    Engine::ObjectRef<Engine::Transform> _screenEffect;
};

} // namespace Game::Buffs
