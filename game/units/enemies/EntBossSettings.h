#pragma once

#include "game/units/enemies/EntBossAnimationState.h"
#include "game/units/enemies/HPBossObject.h"
#include "game/units/enemies/IBossAttack.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Record.h"

#include <string>
#include <vector>

namespace Game::Units::Enemies::EntBoss {

// The attack behaviour of one boss state, found at start on the object the scene names.
struct EntBossAttackInfo {
    EntBoss::AnimationState AnimationState = EntBoss::AnimationState::Unknown;
    Engine::ObjectRef<Engine::Transform> BossAttackTransform;
    Enemies::BossAttack::IBossAttack* BossAttack = nullptr;

    HALVO_FIELDS(EntBossAttackInfo, HALVO_FIELD(AnimationState, "AnimationState"),
                 HALVO_FIELD(BossAttackTransform, "BossAttackTransform"))
};

// How the fake renderers of an exposed part (State true) or a covered one (false) are sorted. The id is resolved
// from the name at start.
struct FakeRenderState {
    bool State = false;
    std::string SortLayerName;
    int SortLayerID = -1;
    int SortOrder = 0;

    HALVO_FIELDS(FakeRenderState, HALVO_FIELD(State, "State"), HALVO_FIELD(SortLayerName, "SortLayerName"),
                 HALVO_FIELD(SortOrder, "SortOrder"))
};

// The part that can be hit in one boss state, the skin shown while it is exposed, and the renderers re-sorted
// then.
struct HealthObjectInfo {
    EntBoss::AnimationState AnimationState = EntBoss::AnimationState::Unknown;
    Engine::ObjectRef<Enemies::Boss::HPBossObject> HPBossObject;
    std::string SkinName;
    std::vector<FakeRenderState> _fakeRenderStates;
    std::vector<Engine::ObjectRef<Engine::Render::Renderer>> _fakeRenderers;

    HALVO_FIELDS(HealthObjectInfo, HALVO_FIELD(AnimationState, "AnimationState"),
                 HALVO_FIELD(HPBossObject, "HPBossObject"), HALVO_FIELD(SkinName, "SkinName"),
                 HALVO_FIELD(_fakeRenderStates, "_fakeRenderStates"), HALVO_FIELD(_fakeRenderers, "_fakeRenderers"))
};

// The Ent boss's tunables, edited in the scene; most become its tree's variables at start.
struct EntBossSettings {
    float Speed = 15.0f;
    float TargetDistance = 2.0f;
    float AttackDistance = 10.0f;
    float SeeRadius = 40.0f;
    float DelayAfterAttack = 5.0f;
    float AppearanceTime = 13.0f;
    int HealthPoints = 1800;
    std::vector<EntBossAttackInfo> AttackInfos;
    std::vector<HealthObjectInfo> HealthObjectInfos;
    // The localisation term of the boss's name.
    std::string Name;

    HALVO_FIELDS(EntBossSettings, HALVO_FIELD(Speed, "Speed"), HALVO_FIELD(TargetDistance, "TargetDistance"),
                 HALVO_FIELD(AttackDistance, "AttackDistance"), HALVO_FIELD(SeeRadius, "SeeRadius"),
                 HALVO_FIELD(DelayAfterAttack, "DelayAfterAttack"), HALVO_FIELD(AppearanceTime, "AppearanceTime"),
                 HALVO_FIELD(HealthPoints, "HealthPoints"), HALVO_FIELD(AttackInfos, "AttackInfos"),
                 HALVO_FIELD(HealthObjectInfos, "HealthObjectInfos"), HALVO_FIELD(Name, "Name"))
};

} // namespace Game::Units::Enemies::EntBoss
