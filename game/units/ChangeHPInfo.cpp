/*
 * Builds and copies health-change records and converts them to and from JSON. Reading and writing
 * both pass through a plain intermediate struct that holds just the authored fields, so the side
 * effect and the enemy never reach the JSON. The two long constructors each fill one kind of
 * record and leave the other kind's fields at their in-class defaults.
 */
#include "game/units/ChangeHPInfo.h"

#include "platform/runtime/Json.h"

#include <utility>

namespace Game::Units {
namespace {

// Both JSON functions copy field by field through this struct, so a new authored field has to be
// added here, in the field list and in both copy blocks.
struct AuthoredRecord {
    ReasonChangeHP ReasonChange = ReasonChangeHP::Unknown;
    Units::TypeChangeHP TypeChangeHP = Units::TypeChangeHP::Decrease;
    bool UseRandom = true;
    float MinChangeHP = 0.0f;
    float MaxChangeHP = 0.0f;
    float Factor = 1.0f;
    float ChangeHP = 0.0f;
    FlyDamageSideType SideType = FlyDamageSideType::Back;

    HALVO_FIELDS(AuthoredRecord, HALVO_FIELD(ReasonChange, "ReasonChange"), HALVO_FIELD(TypeChangeHP, "TypeChangeHP"),
                 HALVO_FIELD(UseRandom, "UseRandom"), HALVO_FIELD(MinChangeHP, "MinChangeHP"),
                 HALVO_FIELD(MaxChangeHP, "MaxChangeHP"), HALVO_FIELD(Factor, "Factor"),
                 HALVO_FIELD(ChangeHP, "ChangeHP"), HALVO_FIELD(SideType, "SideType"))
};

} // namespace

// UseRandom stays true, Factor 1, ChangeHP 0 and SideType Back.
ChangeHPInfo::ChangeHPInfo(std::shared_ptr<Units::SideEffectDamage> sideEffectDamage, ReasonChangeHP reasonChange,
                           Units::TypeChangeHP typeChangeHP, float minChangeHP, float maxChangeHP,
                           IEnemyController* enemyController)
    : SideEffectDamage(std::move(sideEffectDamage))
    , ReasonChange(reasonChange)
    , TypeChangeHP(typeChangeHP)
    , MinChangeHP(minChangeHP)
    , MaxChangeHP(maxChangeHP)
    , EnemyController(enemyController) {}

// The range stays 0 to 0 and no enemy is set.
ChangeHPInfo::ChangeHPInfo(std::shared_ptr<Units::SideEffectDamage> sideEffectDamage, ReasonChangeHP reasonChange,
                           Units::TypeChangeHP typeChangeHP, float changeHP, float factor,
                           FlyDamageSideType sideDamageType)
    : SideEffectDamage(std::move(sideEffectDamage))
    , ReasonChange(reasonChange)
    , TypeChangeHP(typeChangeHP)
    , UseRandom(false)
    , Factor(factor)
    , ChangeHP(changeHP)
    , SideType(sideDamageType) {}

ChangeHPInfo::ChangeHPInfo(const ChangeHPInfo& changerHPInfo) {
    Set(changerHPInfo);
}

// The copy constructor relies on this list too, so a field left out here keeps its default in
// every copy.
void ChangeHPInfo::Set(const ChangeHPInfo& changerHPInfo) {
    SideEffectDamage = changerHPInfo.SideEffectDamage;
    ReasonChange = changerHPInfo.ReasonChange;
    TypeChangeHP = changerHPInfo.TypeChangeHP;
    MinChangeHP = changerHPInfo.MinChangeHP;
    MaxChangeHP = changerHPInfo.MaxChangeHP;
    Factor = changerHPInfo.Factor;
    ChangeHP = changerHPInfo.ChangeHP;
    SideType = changerHPInfo.SideType;
    EnemyController = changerHPInfo.EnemyController;
}

bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<ChangeHPInfo>& value, std::string& error) {
    // JSON null is a valid value meaning no record, and clears whatever the caller held.
    if (in.is_null()) {
        value.reset();
        return true;
    }
    AuthoredRecord authored;
    // On failure `value` still holds what it had before the call.
    if (!Runtime::ReadValue(in, authored, error))
        return false;
    // A new record is built instead of filling the old one, which other owners may share.
    auto record = std::make_shared<ChangeHPInfo>();
    record->ReasonChange = authored.ReasonChange;
    record->TypeChangeHP = authored.TypeChangeHP;
    record->UseRandom = authored.UseRandom;
    record->MinChangeHP = authored.MinChangeHP;
    record->MaxChangeHP = authored.MaxChangeHP;
    record->Factor = authored.Factor;
    record->ChangeHP = authored.ChangeHP;
    record->SideType = authored.SideType;
    value = std::move(record);
    return true;
}

void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<ChangeHPInfo>& value) {
    if (!value) {
        // Written as null so that ReadJsonValue gives back an empty pointer.
        out = nullptr;
        return;
    }
    AuthoredRecord authored;
    authored.ReasonChange = value->ReasonChange;
    authored.TypeChangeHP = value->TypeChangeHP;
    authored.UseRandom = value->UseRandom;
    authored.MinChangeHP = value->MinChangeHP;
    authored.MaxChangeHP = value->MaxChangeHP;
    authored.Factor = value->Factor;
    authored.ChangeHP = value->ChangeHP;
    authored.SideType = value->SideType;
    Runtime::WriteValue(out, authored);
}

} // namespace Game::Units
