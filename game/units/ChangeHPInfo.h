#pragma once

#include "game/units/FlyDamageSideType.h"
#include "game/units/IEnemyController.h"
#include "game/units/ReasonChangeHP.h"
#include "game/units/SideEffectDamage.h"
#include "game/units/TypeChangeHP.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/JsonFwd.h"

#include <memory>
#include <string>

namespace Game::Units {

// One change of a unit's health points. Records are shared, not copied: weapons write ChangeHP, Factor and
// SideType into the record they were given, and the intake resolves SideType in the record it receives.
// Whoever must not see those writes hands over a copy, made with the copy constructor, which keeps its own
// UseRandom (true) like Set does.
class ChangeHPInfo {
public:
    // A record with the defaults below.
    ChangeHPInfo() = default;
    // A range record; ChangeHP is filled in later by its holder.
    ChangeHPInfo(std::shared_ptr<Units::SideEffectDamage> sideEffectDamage, ReasonChangeHP reasonChange,
                 Units::TypeChangeHP typeChangeHP, float minChangeHP, float maxChangeHP,
                 IEnemyController* enemyController);
    // A fixed record (UseRandom false).
    ChangeHPInfo(std::shared_ptr<Units::SideEffectDamage> sideEffectDamage, ReasonChangeHP reasonChange,
                 Units::TypeChangeHP typeChangeHP, float changeHP, float factor, FlyDamageSideType sideDamageType);
    // The defaults, then Set(changerHPInfo): so the copy has UseRandom true whatever the source holds.
    explicit ChangeHPInfo(const ChangeHPInfo& changerHPInfo);
    ChangeHPInfo& operator=(const ChangeHPInfo&) = delete;

    // Copies every field but UseRandom; the side effect object is shared, not copied.
    void Set(const ChangeHPInfo& changerHPInfo);

    std::shared_ptr<Units::SideEffectDamage> SideEffectDamage;
    ReasonChangeHP ReasonChange = ReasonChangeHP::Unknown;
    Units::TypeChangeHP TypeChangeHP = Units::TypeChangeHP::Decrease;
    // A projectile draws ChangeHP from [MinChangeHP, MaxChangeHP] at each hit when set.
    bool UseRandom = true;
    float MinChangeHP = 0.0f;
    float MaxChangeHP = 0.0f;
    // Position in the range, 0..1, for melee weapons.
    float Factor = 1.0f;
    // A non-negative magnitude; TypeChangeHP gives the direction.
    float ChangeHP = 0.0f;
    FlyDamageSideType SideType = FlyDamageSideType::Back;
    // The attacking enemy, or none; a weak handle, as records outlive frames.
    Engine::ObjectRef<IEnemyController> EnemyController;
};

// Authored records in level and template files: the plain fields (a side effect and an enemy come from code).
bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<ChangeHPInfo>& value, std::string& error);
void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<ChangeHPInfo>& value);

} // namespace Game::Units
