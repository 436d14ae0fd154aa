/*
 * Plain record of a hero's identity and base numbers, where each value has a getter and a setter.
 * The setters store what they get without range checks, so limits are up to the caller. The field
 * list names the same members again for the record layer.
 */
#pragma once

#include "data/models/HeroType.h"
#include "platform/runtime/Record.h"

#include <string>
#include <utility>

namespace Metagame::MetagameTablesData {

// A hero's base values before equipment (table `Heroes`).
class HeroData {
public:
    const std::string& ID() const { return _id; }
    void SetID(std::string value) { _id = std::move(value); }
    const std::string& Name() const { return _name; }
    void SetName(std::string value) { _name = std::move(value); }
    Metagame::HeroType GetHeroType() const { return _heroType; }
    void SetHeroType(Metagame::HeroType value) { _heroType = value; }
    float BaseDamage() const { return _baseDamage; }
    void SetBaseDamage(float value) { _baseDamage = value; }
    // Spread of the hit damage, in percent above the smallest hit.
    float PercentSpread() const { return _percentSpread; }
    void SetPercentSpread(float value) { _percentSpread = value; }
    float SuperAttackDamage() const { return _superAttackDamage; }
    void SetSuperAttackDamage(float value) { _superAttackDamage = value; }
    // The member and its key are both spelled `_haelPoint`; changing the key would cut the link to
    // data stored under it.
    float HealPoint() const { return _haelPoint; }
    void SetHealPoint(float value) { _haelPoint = value; }
    float Power() const { return _power; }
    void SetPower(float value) { _power = value; }

    // The list is separate from the member declarations, so a new member also needs an entry here
    // to be part of the record.
    HALVO_FIELDS(HeroData, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_name, "_name"), HALVO_FIELD(_heroType, "_heroType"),
                 HALVO_FIELD(_baseDamage, "_baseDamage"), HALVO_FIELD(_percentSpread, "_percentSpread"),
                 HALVO_FIELD(_superAttackDamage, "_superAttackDamage"), HALVO_FIELD(_haelPoint, "_haelPoint"),
                 HALVO_FIELD(_power, "_power"))

private:
    std::string _id;
    std::string _name;
    // A row without a type reads as Alesha, since there is no unset value here.
    Metagame::HeroType _heroType = Metagame::HeroType::Alesha;
    float _baseDamage = 0.0f;
    float _percentSpread = 0.0f;
    float _superAttackDamage = 0.0f;
    float _haelPoint = 0.0f;
    float _power = 0.0f;
};

} // namespace Metagame::MetagameTablesData
