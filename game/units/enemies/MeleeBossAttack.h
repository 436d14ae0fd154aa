#pragma once

#include "core/adapters/SoundModel.h"
#include "game/units/ChangeHPInfo.h"
#include "game/units/enemies/IBossAttack.h"
#include "game/units/weapons/WeaponDamager.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <vector>

namespace Game::Units::Enemies::BossAttack {

// The blow of one boss state: the weapon's window in seconds after the state's first phase event, its hit and
// its sound.
struct FistAttackInfo {
    EntBoss::AnimationState AnimationState = EntBoss::AnimationState::Unknown;
    float StartTime = 0.0f;
    float EndTime = 0.0f;
    std::shared_ptr<Units::ChangeHPInfo> ChangeHPInfo;
    std::shared_ptr<const Sound::SoundModel> AttackSound;
    float SpawnSoundTime = 0.0f;

    HALVO_FIELDS(FistAttackInfo, HALVO_FIELD(AnimationState, "AnimationState"), HALVO_FIELD(StartTime, "StartTime"),
                 HALVO_FIELD(EndTime, "EndTime"), HALVO_FIELD(ChangeHPInfo, "ChangeHPInfo"),
                 HALVO_FIELD(AttackSound, "AttackSound"), HALVO_FIELD(SpawnSoundTime, "SpawnSoundTime"))
};

// A melee attack: on the first phase event of a state it switches its weapon on for that state's window and
// plays the state's sound; a new first phase restarts both. Waits count game time.
class MeleeBossAttack : public Engine::Component, public IBossAttack {
public:
    void Init() override;
    void Apply(EntBoss::AnimationState animationState, SuperAttack::EnemyAnimationEventType eventType) override;

    HALVO_FIELDS(MeleeBossAttack, HALVO_FIELD(_weapon, "_weapon"), HALVO_FIELD(_fistAttackInfos, "_fistAttackInfos"))

private:
    Engine::Routine WeaponWindow(float startTime, float endTime);
    Engine::Routine AttackSound(std::shared_ptr<const Sound::SoundModel> sound, float delay);
    void SetWeapon(bool enable);

    Engine::ObjectRef<Weapons::WeaponDamager> _weapon;
    std::vector<FistAttackInfo> _fistAttackInfos;
};

} // namespace Game::Units::Enemies::BossAttack
