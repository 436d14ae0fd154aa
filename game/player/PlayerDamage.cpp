// The hero's health changes, fall damage, death with the paid resurrection, and the debug switches.
#include "game/player/Player.h"

#include "data/analytics/TarvexAnalytics.h"
#include "platform/runtime/Log.h"
#include "services/analytics/HalvoAnalytics.h"

#include <algorithm>
#include <cmath>

namespace Game::Player {

using Assets::Sources::Game::Utilites::MissionFailViewInfo;
using Units::ReasonChangeHP;

// RegisterHealthListeners binds this to the hero's health controller, so it reacts to a health
// change and does not make one. The stun check stands before the reason switch, so a stun starts
// even for reasons that count nothing below.
void Player::ApplyChangeHP(Engine::Vector3, Engine::Vector3, const Units::ChangeHPInfo& damageInfo) {
    if (damageInfo.SideEffectDamage &&
        damageInfo.SideEffectDamage->SideEffectDamageType == Units::SideEffectDamageType::Stun)
        StartStun();
    float* counter = nullptr;
    switch (damageInfo.ReasonChange) {
    // A fall leaves the function here: it shakes the camera and plays the damage phrase, but skips
    // the TakeDamage sound that the other counted reasons share.
    case ReasonChangeHP::Fall:
        if (Utilites::CameraShake* shake = _cameraShake.Get())
            shake->ApplyShake();
        if (_playerStatistics)
            _playerStatistics->FallDamage += damageInfo.ChangeHP;
        PlaySound(PlayerSoundType::Damage_Phrase);
        return;
    case ReasonChangeHP::Enemy:
        counter = _playerStatistics ? &_playerStatistics->EnemyDamage : nullptr;
        break;
    case ReasonChangeHP::Trap:
        counter = _playerStatistics ? &_playerStatistics->TrapDamage : nullptr;
        break;
    case ReasonChangeHP::EnemyHelper:
        counter = _playerStatistics ? &_playerStatistics->HelperDamage : nullptr;
        break;
    default:
        // Heals, the hero's own costs, debug kills and debuffs count nothing here.
        return;
    }
    // The counter is null when no statistics are set; the sounds below play all the same.
    if (counter)
        *counter += damageInfo.ChangeHP;
    PlaySound(PlayerSoundType::TakeDamage);
    PlaySound(PlayerSoundType::Damage_Phrase);
}

bool Player::IsWillFallDamage() const {
    if (_fallDamageSpeed <= 0.0f)
        return false;
    auto* body = RigidBody.Get();
    return body && std::abs(body->velocity().y) > _fallDamageSpeed;
}

// Damage grows with the square of the speed, and ChangeHP of _fallDamage is the share of total
// health lost at exactly the threshold. With 90 health, a share of 0.25 and a threshold of 10,
// speed 10 gives 22.5, cut to 22, and speed 20 gives the full 90.
void Player::ApplyFallDamage(float speed) {
    // Without a threshold speed the square law would divide by zero.
    if (_fallDamageSpeed <= 0.0f || speed < _fallDamageSpeed || !_fallDamage)
        return;
    Units::HealthController* health = _healthController.Get();
    if (!health)
        return;
    // Work on a copy: ChangeHP in _fallDamage is a share, and writing health points over it would
    // spoil the calculation for the next fall.
    Units::ChangeHPInfo damage(*_fallDamage);
    const float share = _fallDamage->ChangeHP * speed * speed / (_fallDamageSpeed * _fallDamageSpeed);
    damage.ChangeHP = std::trunc(health->GetTotalHealthPoint() * share);
    health->ReciveChangerHP(damage, nullptr);
}

// The index is clamped, so the last price repeats: with prices 10, 20 and 30, index 1 gives 20 and
// index 5 gives 30. The early return for an empty list also keeps an upper bound of -1 away from
// clamp.
std::int32_t Player::GetActualResurrectPrice() const {
    if (_resurrectPrices.empty())
        return 0;
    const auto last = static_cast<std::int32_t>(_resurrectPrices.size()) - 1;
    return _resurrectPrices[static_cast<std::size_t>(std::clamp(_resurectionIndex, 0, last))];
}

void Player::TryResurrect() {
    if (!_guiController) {
        Runtime::Log::Error("Player " + name() + ": the mission has no HUD to offer a resurrection");
        return;
    }
    // A mission whose settings list no price sells no resurrection: the window leads straight to the fail window.
    Runtime::Delegate<void()> resurrect;
    if (!_resurrectPrices.empty())
        resurrect = Runtime::Delegate<void()>::Bind(this, &Player::Resurrect);
    _guiController->ShowResurrectWindow(GetActualResurrectPrice(), GetGemsCount(), GetRewertItems(),
                                        std::move(resurrect), _changeScene);
}

void Player::Resurrect() {
    // GetActualResurrectPrice gives 0 for an empty list, so without this check the hero would be
    // revived for nothing.
    if (_resurrectPrices.empty()) {
        Runtime::Log::Error("Player " + name() + ": Resurrect called in a mission without resurrection prices");
        return;
    }
    StartCoroutine(ResurrectRoutine());
}

Engine::Routine Player::ResurrectRoutine() {
    PlaySound(PlayerSoundType::Revive_Phrase);
    if (_playerStatistics)
        ++_playerStatistics->UseReviveCount;
    // The charge and the report must both come before the increment, since each reads the price
    // through _resurectionIndex. With prices 10 and 20 and index 0, incrementing first would
    // charge 20 instead of 10.
    if (_inventory && _gemsItem)
        _inventory->RemoveItem(_gemsItem, GetActualResurrectPrice(),
                               Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason::SpendInMission);
    ReportResurrectWithPrice();
    ++_resurectionIndex;
    Effects::ResurrectEffect* effect = _resurrectEffect.Get();
    if (effect)
        effect->SetEnabled(true);
    if (Units::HealthController* health = _healthController.Get())
        health->Resurrect(_godModeAfterResurrect, _resurrectKoef);
    co_await Engine::WaitForSeconds{_godModeAfterResurrect};
    // The effect is fetched again because the object may have gone during the wait, which makes
    // the pointer taken before it unreliable.
    if ((effect = _resurrectEffect.Get()))
        effect->SetEnabled(false);
}

void Player::ReportResurrectWithPrice() {
    using Data::TarvexAnalytics;
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(std::string(TarvexAnalytics::ResurrectWithPriceEvent))
        ->AddParam(TarvexAnalytics::ResurrectIndexParam, _resurectionIndex)
        .AddParam(TarvexAnalytics::ResurrectPriceParam, GetActualResurrectPrice());
}

MissionFailViewInfo Player::GetRewertItems() {
    MissionFailViewInfo info;
    if (_gameController) {
        info.AdvertisingEnable = _gameController->advertisingEnable();
        info.ShowSubscriptionRecomendation =
            _gameController->CheckShowSubscriptionRecomendation(Statistics::RecomendationType::FailRecomendation);
        info.AdvertisingSkip =
            _gameController->HasGameBuff(Metagame::MetagameTablesData::GameBuffType::StopAdvertising);
        info.NeedShowInterstitialAds = _gameController->needShowInterstitialAds();
        info.IsTournamentMode = _gameController->IsTournamentMode();
    }
    Game::Statistics::PlayerStatistics* statistics = _playerStatistics;
    // The item entries need the use counts, so without statistics the result carries only the
    // flags set above.
    if (!statistics)
        return info;
    // The callback holds a plain pointer to the statistics, so they must outlive every copy of the
    // info that can still call it.
    auto mark = [statistics] { statistics->RevertItems = true; };
    if (_healItem)
        info.AddItem(_healIconSetter, *_healItem, statistics->UseHealCount, mark);
    if (_bombItem)
        info.AddItem(_bombIconSetter, *_bombItem, statistics->UseBombCount, mark);
    return info;
}

GameModes::MissionFailInfo Player::GetMissionFailInfo() {
    GameModes::MissionFailInfo info;
    info.ItemsRevertInfo = GetRewertItems();
    info.openScene = _changeScene;
    return info;
}

void Player::Kill() {
    if (Units::HealthController* health = _healthController.Get())
        health->Kill();
}

void Player::PreKill() {
    if (Units::HealthController* health = _healthController.Get())
        health->PreKill();
}

void Player::SwitchPeaceMode(bool peaceMode) {
    if (Units::Weapons::WeaponDamager* weapon = _weaponDamager.Get())
        weapon->SwitchPeaceMode(peaceMode);
}

void Player::SwitchGodMode(bool godMode) {
    if (Units::HealthController* health = _healthController.Get())
        health->SwitchGodMode(godMode);
}

// Flying takes the body out of the physics simulation, and leaving the mode puts it back. The flag
// is stored even when there is no body.
void Player::SwitchFlyMode(bool flyMode) {
    if (auto* body = RigidBody.Get())
        body->SetSimulated(!flyMode);
    _flyMode = flyMode;
}

} // namespace Game::Player
