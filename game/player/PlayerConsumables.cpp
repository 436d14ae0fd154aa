// The hero's consumables: potions and auto-heal, bombs, and the player helper's charges.
#include "game/player/Player.h"

#include "data/tables/MetagameData.h"
#include "game/player/CatalogueIconLoader.h"

#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cmath>

namespace Game::Player {

namespace {

using Metagame::MetagameTablesData::ItemType;
using Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason;
using Metagame::MetagameTablesData::InventoryItems::HeroParamType;
using Metagame::MetagameTablesData::InventoryItems::InventoryItem;
using Metagame::MetagameTablesData::InventoryItems::LaboratoryItem;

// The bomb weapon waits this far above the hero until it is thrown.
constexpr float BombRestHeight = 10000.0f;

// What the mission may still take of a consumable: the items held, within the battle limit less what this
// mission already used.
std::int32_t Allowance(std::int32_t held, std::int32_t limit, std::int32_t used) {
    // With 5 held, a limit of 3 and 1 used, the result is min(5, 2) = 2. With 4 used the
    // difference is -1, which the outer max turns into 0.
    return std::max(0, std::min(held, limit - used));
}

} // namespace

void Player::InitEquipedLaboratoryItems() {
    UI::Elements::RefreshBombButtonAction refreshBombButton;
    if (_guiController)
        refreshBombButton = _guiController->GetRefreshBombButtonAction();
    // The button starts as empty, and only TakeBombs hands the action to a bomb weapon, so a hero
    // without bombs keeps the empty button.
    if (refreshBombButton)
        refreshBombButton(UI::Elements::RefreshType::State,
                          UI::Elements::StateRefresher{UI::Elements::BombState::Empty});
    IPlayerInventory* inventory = _gameController ? _gameController->inventory() : nullptr;
    if (!inventory)
        return;
    // Must be set before the loop: TakeBombs passes it to the bomb weapon, and Heal later removes
    // drunk potions through it.
    _inventory = inventory;
    for (const Metagame::Inventory::EquipedInfo& equiped :
         inventory->GetEquipedItems(_gameController->missionHeroType())) {
        if (!equiped.InventoryItem || !equiped.GameItem || equiped.InventoryItem->Count() < 1)
            continue;
        // The cast yields null for an item whose data is not a laboratory row, and such items are
        // skipped.
        const auto* row = dynamic_cast<const LaboratoryItem*>(equiped.GameItem->GetItemData());
        if (!row)
            continue;
        if (equiped.GameItem->GetItemType() == ItemType::PotionItem)
            TakePotion(equiped.InventoryItem, *row);
        else if (equiped.GameItem->GetItemType() == ItemType::BombItem)
            TakeBombs(equiped.InventoryItem, *row, refreshBombButton);
    }
}

void Player::TakePotion(InventoryItem* item, const LaboratoryItem& row) {
    // The controller is used unchecked here and in TakeBombs; the caller has already returned if
    // there is no controller or inventory.
    const auto* data = _gameController->metagameData();
    _healItem = item;
    // Without the metagame data the limit is 0, so no potion may be drunk. Counting
    // _drunkHealCount keeps the battle limit when this runs again in the same mission.
    _healHPCount = Allowance(item->Count(), data ? data->GetMaxPotionCount() : 0, _drunkHealCount);
    _healIconSetter = CatalogueIconLoader::For(row.IconSmallSprite());
    if (_guiController)
        _guiController->SetInfoHealButton(_healIconSetter);
    // The lambda holds its own copy of the icon handle, so a later change of _healIconSetter does
    // not affect it.
    if (ExtraSettingsPlayer* extraSettings = _extraSettings.Get(); extraSettings && _healIconSetter)
        extraSettings->SetHealPotionItemIcon(
            [icon = _healIconSetter](const Assets::Sources::Game::Utilites::ISpriteLoader::Setter& setter) {
                icon->SpriteSetter(setter);
            });
    _healType = row.GetHeroParamType();
    _healValue = row.ParamValue();
}

void Player::TakeBombs(InventoryItem* item, const LaboratoryItem& row,
                       const UI::Elements::RefreshBombButtonAction& refreshBombButton) {
    _bombItem = item;
    _bombIconSetter = CatalogueIconLoader::For(row.IconSmallSprite());
    // The weapon is made once and reused by later calls, which keeps the firedCount that the
    // allowance below depends on.
    if (!_bombWeapon) {
        const Engine::Template* proto = _bombWeaponProto.Get();
        if (!proto) {
            Runtime::Log::Error("Player " + name() +
                                ": a bomb is equipped but the hero template has no "
                                "_bombWeaponProto; set it to the bomb weapon's template");
            return;
        }
        Engine::Vector3 rest = transform().position();
        rest.y += BombRestHeight;
        Engine::SceneObject* made =
            Engine::Object::Instantiate(proto, rest, transform().rotation(), transform().parent());
        _bombWeapon = made ? made->GetComponent<Units::Weapons::BombWeapon>() : nullptr;
        if (!_bombWeapon) {
            Runtime::Log::Error("Player " + name() + ": the _bombWeaponProto template carries no BombWeapon");
            return;
        }
    }
    Units::Weapons::BombWeapon* bomb = _bombWeapon.Get();
    const auto* data = _gameController->metagameData();
    // Bombs already thrown count against the limit: with 10 held, a limit of 3 and 1 fired, 2
    // remain.
    bomb->SetEquipedInfo(_inventory, data, item,
                         Allowance(item->Count(), data ? data->GetMaxBombCount() : 0, bomb->firedCount()), &row);
    bomb->SetRefreshBombButtonAction(refreshBombButton);
    if (_guiController)
        _guiController->SetBombInfoButton(_bombIconSetter);
}

bool Player::PotionHeals() const {
    return _healType == HeroParamType::IncreaseValueHealth || _healType == HeroParamType::IncreasePercentHealth;
}

// The cooldown is tested here and not in Heal, so a caller that must respect it has to ask this
// first, as AutoHealUpdate does.
bool Player::HasHealing() const {
    return PotionHeals() && _healHPCount > 0 && Engine::Time::time() >= _lastHealTime + HealHPCooldown;
}

void Player::Heal() {
    Units::HealthController* health = _healthController.Get();
    // At full health, when dead or with no potion left, nothing is spent and the cooldown does not
    // start.
    if (!health || health->GetCurrentHealthPoint() >= health->GetTotalHealthPoint() || IsDead() || _healHPCount < 1)
        return;
    // A potion that cannot heal stays in the bag rather than being spent for nothing.
    if (!PotionHeals())
        return;
    _lastHealTime = Engine::Time::time();
    // The two counters move together so that TakePotion can work out the same remainder later.
    // With 5 held and a limit of 3, one drink leaves 2 here, and Allowance(4, 3, 1) also gives 2.
    --_healHPCount;
    ++_drunkHealCount;
    PlaySound(PlayerSoundType::Heal);
    PlaySound(PlayerSoundType::Healing_Phrase);
    float amount = _healValue * _healMultiplier;
    // For a percent potion the multiplier scales the percentage first: a value of 25 with a
    // multiplier of 1.2 is 30 percent, or 60 points of a total of 200. For the other healing type
    // the product is already in points.
    if (_healType == HeroParamType::IncreasePercentHealth)
        amount = amount * health->GetTotalHealthPoint() / 100.0f;
    Units::ChangeHPInfo heal(nullptr, Units::ReasonChangeHP::Heal, Units::TypeChangeHP::Increase, amount, 1.0f,
                             Units::FlyDamageSideType::Left);
    health->ReciveChangerHP(heal, nullptr);
    if (_healItem) {
        if (_playerStatistics)
            ++_playerStatistics->UseHealCount;
        if (_inventory)
            _inventory->RemoveItem(_healItem, 1, ChangeAmountReason::SpendInMission);
    }
    if (_refreshHealButton)
        _refreshHealButton(UI::Elements::CooldownHealRefresher{_healHPCount, HealHPCooldown, true});
    if (_playHealEffectAction)
        _playHealEffectAction();
}

void Player::AutoHealUpdate() {
    const Units::HealthController* health = _healthController.Get();
    // Rejecting a total of zero or less here keeps the division below valid.
    if (!health || health->GetTotalHealthPoint() <= 0.0f)
        return;
    const float current = health->GetCurrentHealthPoint();
    if (current >= health->GetTotalHealthPoint() || IsDead() || !HasHealing())
        return;
    // The threshold is compared with a fraction from 0 to 1, despite its name. At 0.3, a hero with
    // 50 of 200 points (0.25) drinks, and one with 100 (0.5) does not.
    if (_autoHealPercentHP >= current / health->GetTotalHealthPoint())
        Heal();
}

// Works as a toggle: the first call starts aiming and a second one cancels it. The throw itself
// comes through OnUseBomb, which is handed over as the callback when aiming starts.
void Player::BombAttack() {
    Units::Weapons::BombWeapon* bomb = _bombWeapon.Get();
    if (!bomb)
        return;
    if (_bombAimming) {
        bomb->ReadyToUse();
        EnableBombAmmingAction(false, {});
        _bombAimming = false;
        return;
    }
    // The flag is set only after aiming was accepted. A refusal leaves it false, so the next press
    // tries to aim again instead of cancelling.
    if (!EnableBombAmmingAction(true, IGameController::BombUseAction::Bind(this, &Player::OnUseBomb))) {
        bomb->HavntEnemies();
        return;
    }
    _bombAimming = true;
    bomb->Aiming();
}

void Player::OnUseBomb(Engine::Vector3 point) {
    // Aiming is closed before the throw is tried, so it ends even when Fire refuses. The statistic
    // and the phrase follow only a successful throw.
    EnableBombAmmingAction(false, {});
    _bombAimming = false;
    Units::Weapons::BombWeapon* bomb = _bombWeapon.Get();
    if (!bomb || !bomb->Fire(point))
        return;
    if (_playerStatistics)
        ++_playerStatistics->UseBombCount;
    PlaySound(PlayerSoundType::UseBomb_Phrase);
}

bool Player::EnableBombAmmingAction(bool enable, IGameController::BombUseAction action) {
    // With no action set the answer is false, which BombAttack treats as a refusal to aim.
    return _enableBombAmmingAction ? _enableBombAmmingAction(enable, std::move(action)) : false;
}

void Player::SetRefreshPlayerHelperInfoAction(Runtime::Delegate<void(const SuperAttackInfo&)> event) {
    _refreshPlayerHelperInfoEvent = std::move(event);
    PushPlayerHelperInfo();
}

void Player::AddChangePlayerHelperCount() {
    _playerHelperInfo.Count += _playerHelperIncreaseChargeCount;
    PushPlayerHelperInfo();
}

void Player::UsePlayerHelper() {
    if (_playerHelperInfo.Count < 1) {
        Runtime::Log::Warning("Player " + name() + ": the player helper was used without a charge; nothing spent");
        return;
    }
    if (_playerStatistics)
        ++_playerStatistics->UsePlayerHelperCount;
    // The charge is taken and shown before the helper action and the health change run, so both
    // see the reduced count.
    --_playerHelperInfo.Count;
    PushPlayerHelperInfo();
    PlaySound(PlayerSoundType::UseHelper_Phrase);
    if (_refreshUsePlayerHelperAction)
        _refreshUsePlayerHelperAction();
    ChangeHealthByPercent(_usePlayerHelperHeal, Units::ReasonChangeHP::UsePlayerHelper);
}

// The sign of the percentage picks the direction and its absolute value the size: -10 with a total
// of 200 is a decrease of 20 points. The share is of total health, not of what is left.
void Player::ChangeHealthByPercent(float percent, Units::ReasonChangeHP reason) {
    Units::HealthController* health = _healthController.Get();
    if (!health)
        return;
    const float amount = std::fabs(percent) * health->GetTotalHealthPoint() / 100.0f;
    Units::ChangeHPInfo change(nullptr, reason,
                               percent > 0.0f ? Units::TypeChangeHP::Increase : Units::TypeChangeHP::Decrease, amount,
                               1.0f, Units::FlyDamageSideType::Left);
    health->ReciveChangerHP(change, nullptr);
}

Engine::Transform* Player::GetPlayerHelperAbilityTransform() const {
    const ExtraSettingsPlayer* extraSettings = _extraSettings.Get();
    return extraSettings ? extraSettings->GetPlayerHelperAbilityTransform() : nullptr;
}

void Player::PushPlayerHelperInfo() {
    if (_refreshPlayerHelperInfoEvent)
        _refreshPlayerHelperInfoEvent(_playerHelperInfo);
}

} // namespace Game::Player
