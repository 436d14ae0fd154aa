#pragma once

#include "core/adapters/SoundModel.h"
#include "game/units/ChangeHPInfo.h"
#include "game/units/enemies/IBossAttack.h"
#include "game/units/enemies/SetBossTrapWeapon.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Routine.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <vector>

namespace Game::Units::Enemies::BossAttack {

// A trap attack: Phase_1 casts (effect and sound), Phase_2 raises one of its trap sets at random, never the same
// set twice running, Phase_3 lowers it and Phase_4 ends the cast effect. The boss's state is not used.
class TrapBossAttack : public Engine::Component, public IBossAttack {
public:
    void Init() override;
    void Apply(EntBoss::AnimationState animationState, SuperAttack::EnemyAnimationEventType eventType) override;

    // The set raised last; -1 before the first.
    int lastSetIndex() const { return _lastSetIndex; }

    std::shared_ptr<const Sound::SoundModel> AttackSound;
    float AttackSoundTime = 0.0f;

    HALVO_FIELDS(TrapBossAttack, HALVO_FIELD(_bossTrapWeaponSets, "_bossTrapWeaponSets"),
                 HALVO_FIELD(_changeHPInfo, "_changeHPInfo"), HALVO_FIELD(_castEffect, "_castEffect"),
                 HALVO_FIELD(AttackSound, "AttackSound"), HALVO_FIELD(AttackSoundTime, "AttackSoundTime"))

private:
    int ChooseSet() const;
    bool IsValidSet(int index) const { return index >= 0 && index < static_cast<int>(_bossTrapWeaponSets.size()); }
    Engine::Routine PlayAttackSound();

    std::vector<SetBossTrapWeapon> _bossTrapWeaponSets;
    std::shared_ptr<Units::ChangeHPInfo> _changeHPInfo;
    Engine::ObjectRef<Engine::Render::ParticleSystem> _castEffect;
    int _lastSetIndex = -1;
};

} // namespace Game::Units::Enemies::BossAttack
