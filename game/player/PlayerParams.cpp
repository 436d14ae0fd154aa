// The hero's parameters from the hero table and its equipment, its statistics hook-up and the battle modifiers.
#include "game/player/Player.h"

#include "data/tables/EquipmentItem.h"
#include "data/tables/MetagameData.h"
#include "data/tables/MetagameDataUtils.h"
#include "data/tables/PlayerHelperData.h"
#include "game/player/ITrapBuff.h"
#include "game/units/weapons/PeriodicWeaponDamagerEnabler.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cmath>

namespace Game::Player {

namespace {

using Metagame::MetagameTablesData::HeroData;
using Metagame::MetagameTablesData::ItemType;
using Metagame::MetagameTablesData::MetagameDataUtils;
using Metagame::MetagameTablesData::InventoryItems::EquipmentItem;
using Metagame::MetagameTablesData::InventoryItems::HeroParamType;
using Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperData;

// What the equipment and the player helper add to the hero table's values.
struct HeroBonuses {
    // Factors start at 1 and flat amounts at 0, so a hero with nothing equipped keeps the table's
    // values. Flat amounts are added before the factor applies: factor 1.5, bonus 20 and table
    // health 100 give 180.
    float attackFactor = 1.0f;
    float superAttackFactor = 1.0f;
    float healthFactor = 1.0f;
    float health = 0.0f;
    float damage = 0.0f;
    float superAttackDamage = 0.0f;
};

// Helper percentages are added up, not multiplied together: helpers of 10 and 15 percent give a
// factor of 1.25, not 1.265. A null inventory yields the neutral bonuses.
HeroBonuses SumBonuses(IPlayerInventory* inventory, Metagame::HeroType heroType) {
    HeroBonuses bonuses;
    if (!inventory)
        return bonuses;
    for (const Metagame::Inventory::EquipedInfo& equiped : inventory->GetEquipedItems(heroType)) {
        if (!equiped.InventoryItem || !equiped.GameItem)
            continue;
        const ItemType itemType = equiped.GameItem->GetItemType();
        if (!MetagameDataUtils::NeedApplyItem(itemType, heroType))
            continue;
        // The held count selects the item's data row. A null row or one of another class fails the
        // dynamic_cast below, and the item is skipped.
        const auto* row = equiped.GameItem->GetItemData(equiped.InventoryItem->Count());
        if (itemType == ItemType::PlayerHelperItem) {
            const auto* helper = dynamic_cast<const PlayerHelperData*>(row);
            if (!helper)
                continue;
            bonuses.attackFactor += helper->DamagePercent() / 100.0f;
            bonuses.healthFactor += helper->HealthPercent() / 100.0f;
            bonuses.superAttackFactor += helper->SuperAttackPercent() / 100.0f;
            continue;
        }
        const auto* equipment = dynamic_cast<const EquipmentItem*>(row);
        if (!equipment)
            continue;
        switch (equipment->GetHeroParamType()) {
        case HeroParamType::Health:
            bonuses.health += equipment->ParamValue();
            break;
        case HeroParamType::Damage:
            bonuses.damage += equipment->ParamValue();
            break;
        case HeroParamType::CritDamage:
            bonuses.superAttackDamage += equipment->ParamValue();
            break;
        default:
            break;
        }
    }
    return bonuses;
}

} // namespace

// The result points into the Heroes table, so it is good only while that table stays unchanged.
// Null has two causes: absent tables, which pass silently, and a missing row for the hero, which
// is logged.
const HeroData* Player::MissionHeroData() const {
    const auto* data = _gameController ? _gameController->metagameData() : nullptr;
    if (!data)
        return nullptr;
    const Metagame::HeroType heroType = _gameController->missionHeroType();
    const auto found = std::find_if(data->Heroes.begin(), data->Heroes.end(),
                                    [heroType](const HeroData& row) { return row.GetHeroType() == heroType; });
    if (found != data->Heroes.end())
        return &*found;
    Runtime::Log::Error("Player " + name() + ": the hero table has no row for " + Runtime::EnumName(heroType) +
                        "; the hero keeps its template's health and damage");
    return nullptr;
}

// Must run before the attack and super attack multipliers: with a hero row it assigns the amounts
// anew and so drops any multiplier applied earlier. Without a row the listeners and the weapon are
// still set up, with the amounts already in the records.
void Player::ApplyHeroParams() {
    // A mission started without tables keeps the template's values.
    const HeroData* hero = MissionHeroData();
    const HeroBonuses bonuses =
        SumBonuses(_gameController ? _gameController->inventory() : nullptr,
                   _gameController ? _gameController->missionHeroType() : Metagame::HeroType::Unknown);
    Units::HealthController* health = _healthController.Get();
    if (hero && health)
        health->SetHealthPoints(bonuses.healthFactor * (bonuses.health + hero->HealPoint()));
    RegisterHealthListeners();

    const std::shared_ptr<Units::ChangeHPInfo> attack = HitRecord(HitType::Attack);
    if (hero && attack) {
        // Base damage 100, an equipment bonus of 20 and a factor of 1.25 give a minimum of 150.
        attack->MinChangeHP = bonuses.attackFactor * (bonuses.damage + hero->BaseDamage());
        // The factor enters the maximum twice, through the minimum just set.
        attack->MaxChangeHP =
            bonuses.attackFactor * (attack->MinChangeHP + attack->MinChangeHP * hero->PercentSpread() / 100.0f);
    }
    // The super attack has no spread, so both bounds get the same amount.
    if (const std::shared_ptr<Units::ChangeHPInfo> superAttack = HitRecord(HitType::SuperAttack); hero && superAttack)
        superAttack->MinChangeHP = superAttack->MaxChangeHP =
            bonuses.superAttackFactor * (bonuses.superAttackDamage + hero->SuperAttackDamage());
    if (Units::Weapons::WeaponDamager* weapon = _weaponDamager.Get()) {
        if (attack)
            weapon->SetDamageInfo(attack);
        weapon->SetActionHit(Runtime::Delegate<void()>::Bind(this, &Player::UpdateStaminaPointsByHit));
        // The weapon starts switched off, so it deals no hits until something enables it for an
        // attack.
        weapon->SetEnable(false);
    }
}

// Clears the old subscriptions first, because a second set would count each hit twice in the
// statistics. That also drops the listener added by ApplyTrapBusterBuff, which shares the same
// list, so the buff has to be applied after this call.
void Player::RegisterHealthListeners() {
    Units::HealthController* health = _healthController.Get();
    if (!health)
        return;
    UnregisterHealthListeners();
    _healthSubscriptions.push_back(health->RegisterReceiveDamageActionScoped(
        Units::HealthController::ReceiveDamageAction::Bind(this, &Player::ApplyChangeHP)));
    if (IPlayerBattleInfoView* view = _guiController ? _guiController->GetPlayerBattleInfoView() : nullptr)
        _healthSubscriptions.push_back(health->RegisterReceiveDamageActionScoped(
            Units::HealthController::HealthFractionAction::Bind(view, &IPlayerBattleInfoView::UpdateHealthBar)));
    _healthSubscriptions.push_back(
        health->RegisterHasHealingFuncScoped(Units::HealthController::HasHealingFunc::Bind(this, &Player::HasHealing)));
}

void Player::UnregisterHealthListeners() {
    _healthSubscriptions.clear();
}

// Hands out the settings model's own record and not a copy, so an amount changed through it
// changes for every holder. The first entry of the type wins; a missing model or entry gives null.
std::shared_ptr<Units::ChangeHPInfo> Player::HitRecord(HitType hitType) const {
    if (!_playerSettingsModel)
        return nullptr;
    for (const HitInfo& hit : _playerSettingsModel->HitInfos)
        if (hit.HitType() == hitType)
            return hit.DamageInfo();
    return nullptr;
}

void Player::SetGameStatistics(Game::Statistics::PlayerStatistics* playerStatistics) {
    _playerStatistics = playerStatistics;
    const bool autoAttack = _gameController && _gameController->GetAutoAttack();
    _isAutoAttack = autoAttack;
    // The flag only ever goes from false to true here, so turning auto attack off later does not
    // erase that it was used.
    if (_playerStatistics)
        _playerStatistics->UseAutoAttack = _playerStatistics->UseAutoAttack || autoAttack;
    if (_refreshAutoAttackEvent)
        _refreshAutoAttackEvent(autoAttack);
}

// Scales the shared record in place, so calls compound: 1.5 and then 2 leave three times the
// starting amounts.
void Player::ApplyAttackMultiplier(float multiplier) {
    const std::shared_ptr<Units::ChangeHPInfo> attack = HitRecord(HitType::Attack);
    if (!attack)
        return;
    attack->MinChangeHP *= multiplier;
    attack->MaxChangeHP *= multiplier;
    if (Units::Weapons::WeaponDamager* weapon = _weaponDamager.Get())
        weapon->SetDamageInfo(attack);
}

// Only the record is changed; unlike the normal attack, nothing is handed to the weapon here.
void Player::ApplySuperAttackMultiplier(float multiplier) {
    if (const std::shared_ptr<Units::ChangeHPInfo> superAttack = HitRecord(HitType::SuperAttack)) {
        superAttack->MinChangeHP *= multiplier;
        superAttack->MaxChangeHP *= multiplier;
    }
}

void Player::ApplyBombMultiplier(float multiplier) {
    if (Units::Weapons::BombWeapon* bomb = _bombWeapon.Get())
        bomb->ApplyMultiplier(multiplier);
}

void Player::ApplyStaminaPointsMultiplier(float multiplier) {
    _staminaPointsForRoll *= multiplier;
}

// The count is rounded down on each call: 3 times 1.5 gives 4, while 1 times 1.5 stays 1. A
// further call starts from the rounded count, so the lost fraction does not come back.
void Player::ApplyChargeHelperMultiplier(float multiplier) {
    _playerHelperIncreaseChargeCount =
        static_cast<std::int32_t>(std::floor(static_cast<float>(_playerHelperIncreaseChargeCount) * multiplier));
}

// The buff component is found by its registered name and used through ITrapBuff, so this code
// needs no knowledge of its class. Without a health controller the buff is still initialized, but
// no hit will reach its Apply.
void Player::ApplyTrapBusterBuff(float time, float percentDamage) {
    const Engine::ComponentRegistry::Type* type = Engine::ComponentRegistry::Find("TrapBuff");
    Engine::Component* component = type ? type->add(sceneObject()) : nullptr;
    auto* buff = dynamic_cast<ITrapBuff*>(component);
    if (!buff) {
        // A component registered under that name but lacking the interface is taken off the hero
        // again.
        if (component)
            Engine::Object::Destroy(component);
        Runtime::Log::Error("Player " + name() +
                            ": no TrapBuff component is registered (the battle abilities register it); the hero "
                            "gets no trap buster buff");
        return;
    }
    buff->Initialization(time, percentDamage);
    Units::HealthController* health = _healthController.Get();
    if (!health)
        return;
    // The listener can outlive the component, so it keeps an ObjectRef and resolves it at each
    // trap hit instead of holding the plain pointer.
    const Engine::ObjectRef<Engine::Component> held(component);
    Units::HealthController::ReceiveDamageAction listener(
        [held](Engine::Vector3, Engine::Vector3, const Units::ChangeHPInfo& change) {
            if (change.ReasonChange != Units::ReasonChangeHP::Trap)
                return;
            if (auto* trapBuff = dynamic_cast<ITrapBuff*>(held.Get()))
                trapBuff->Apply();
        });
    _healthSubscriptions.push_back(health->RegisterReceiveDamageActionScoped(listener));
}

// The zone weapon is created as a child of the hero on the first call and reused afterwards, while
// its damage and radius are set again on each call. If creation fails, the next call tries once
// more.
void Player::InitZoneDamag(const DamageZoneInfo& zoneInfo) {
    if (!_zoneWeapon) {
        const Engine::Template* proto = _zoneWeaponProto.Get();
        Engine::SceneObject* made = proto ? Engine::Object::Instantiate(proto, &transform(), false) : nullptr;
        _zoneWeapon = made ? made->GetComponent<Units::Weapons::WeaponDamager>() : nullptr;
        if (!_zoneWeapon) {
            Runtime::Log::Error("Player " + name() +
                                ": no zone weapon; set _zoneWeaponProto to a template with a WeaponDamager");
            return;
        }
        // The object cannot be null here, because _zoneWeapon was just taken from it and passed
        // the check above.
        if (auto* enabler = made->GetComponent<Units::Weapons::PeriodicWeaponDamagerEnabler>())
            enabler->SetOnce(zoneInfo.Once);
    }
    Units::Weapons::WeaponDamager* zone = _zoneWeapon.Get();
    if (const std::shared_ptr<Units::ChangeHPInfo> attack = HitRecord(HitType::Attack)) {
        // A separate record keeps the scaling away from the hero's own attack. DamagePercent is
        // used as a plain factor: 0.5 turns 20 to 30 damage into 10 to 15. The copy is a snapshot,
        // so a later attack multiplier reaches the zone only through another InitZoneDamag call.
        auto record = std::make_shared<Units::ChangeHPInfo>(*attack);
        record->MinChangeHP *= zoneInfo.DamagePercent;
        record->MaxChangeHP *= zoneInfo.DamagePercent;
        record->ChangeHP *= zoneInfo.DamagePercent;
        zone->SetDamageInfo(record);
    }
    if (auto* circle = zone->GetComponent<Engine::Physics2D::CircleCollider2D>())
        circle->SetRadius(zoneInfo.Radius);
}

// Does nothing until InitZoneDamag has made the zone weapon.
void Player::ApplyZoneDamag() {
    Units::Weapons::WeaponDamager* zone = _zoneWeapon.Get();
    if (!zone)
        return;
    if (auto* enabler = zone->GetComponent<Units::Weapons::PeriodicWeaponDamagerEnabler>())
        enabler->SetOnce(true);
}

} // namespace Game::Player
