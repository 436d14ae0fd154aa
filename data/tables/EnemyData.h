/*
 * Keeps the base figures of one enemy kind as a plain value: a row starts out with zeros, is
 * filled through the field list or the setters, and is read through the getters. Nothing is
 * computed, clamped or checked against another field here, so readers get just what was stored.
 */
#pragma once

#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Metagame::MetagameTablesData {

// One kind of enemy, found by its template id (table `Enemies`). Health and damage are before the mission's
// modifiers; the speeds and anger values go into the enemy's battle settings.
class EnemyData {
public:
    // The reference points into the row, so it lasts only as long as the row and shows the new
    // text after a later SetPrefabID.
    const std::string& PrefabID() const { return _prefabID; }
    void SetPrefabID(std::string value) { _prefabID = std::move(value); }
    float HealthPoints() const { return _healthPoints; }
    void SetHealthPoints(float value) { _healthPoints = value; }
    // Minimum and maximum are stored separately and in no enforced order: setting a minimum of 10
    // beside a maximum of 5 keeps both numbers.
    float MinDamage() const { return _minDamage; }
    void SetMinDamage(float value) { _minDamage = value; }
    float MaxDamage() const { return _maxDamage; }
    void SetMaxDamage(float value) { _maxDamage = value; }
    float WalkSpeed() const { return _walkSpeed; }
    void SetWalkSpeed(float value) { _walkSpeed = value; }
    float RunSpeed() const { return _runSpeed; }
    void SetRunSpeed(float value) { _runSpeed = value; }
    float AngerSpeed() const { return _angerSpeed; }
    void SetAngerSpeed(float value) { _angerSpeed = value; }
    float TotalAngerPoint() const { return _totalAngerPoint; }
    void SetTotalAngerPoint(float value) { _totalAngerPoint = value; }
    float KoefAngerOfDamage() const { return _koefAngerOfDamage; }
    void SetKoefAngerOfDamage(float value) { _koefAngerOfDamage = value; }
    float AngerLevelSkip() const { return _angerLevelSkip; }
    void SetAngerLevelSkip(float value) { _angerLevelSkip = value; }
    float DelayBeforAttack() const { return _delayBeforAttack; }
    void SetDelayBeforAttack(float value) { _delayBeforAttack = value; }
    // Weight in the split of a mission's enemy gold; the split counts values below 2 as 1.
    std::int32_t CostCoefficient() const { return _costCoefficient; }
    void SetCostCoefficient(std::int32_t value) { _costCoefficient = value; }

    // The strings are the names the fields are stored under. A member can be renamed freely, but
    // changing its string, spelling included, stops it matching existing data.
    HALVO_FIELDS(EnemyData, HALVO_FIELD(_prefabID, "_prefabID"), HALVO_FIELD(_healthPoints, "_healthPoints"),
                 HALVO_FIELD(_minDamage, "_minDamage"), HALVO_FIELD(_maxDamage, "_maxDamage"),
                 HALVO_FIELD(_walkSpeed, "_walkSpeed"), HALVO_FIELD(_runSpeed, "_runSpeed"),
                 HALVO_FIELD(_angerSpeed, "_angerSpeed"), HALVO_FIELD(_totalAngerPoint, "_totalAngerPoint"),
                 HALVO_FIELD(_koefAngerOfDamage, "_koefAngerOfDamage"), HALVO_FIELD(_angerLevelSkip, "_angerLevelSkip"),
                 HALVO_FIELD(_delayBeforAttack, "_delayBeforAttack"), HALVO_FIELD(_costCoefficient, "_costCoefficient"))

private:
    std::string _prefabID;
    float _healthPoints = 0.0f;
    float _minDamage = 0.0f;
    float _maxDamage = 0.0f;
    float _walkSpeed = 0.0f;
    float _runSpeed = 0.0f;
    float _angerSpeed = 0.0f;
    float _totalAngerPoint = 0.0f;
    float _koefAngerOfDamage = 0.0f;
    float _angerLevelSkip = 0.0f;
    float _delayBeforAttack = 0.0f;
    // The default of 0 falls below 2, so an unfilled row still weighs 1 in the gold split.
    std::int32_t _costCoefficient = 0;
};

} // namespace Metagame::MetagameTablesData
