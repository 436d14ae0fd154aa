#pragma once

#include "game/level/traps/LevelTrap.h"
#include "game/units/ChangeHPInfo.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Routine.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/runtime/Record.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/UIEvent.h"

#include <memory>
#include <string>

namespace Game::Traps {

// A snapping trap: bites the first unit that enters and accepts the contact, once, plays its closing animation,
// raises its close event, and shuts its collider after the next physics step for the rest of the mission.
class KapkanTrap : public LevelTrap, public Engine::Physics2D::ITriggerReceiver2D {
public:
    KapkanTrap();

    // Reason Trap, type Decrease and the damage.
    void SetInfo(TrapInfo trapInfo) override;

    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;

    bool closed() const { return _closed; }
    const std::shared_ptr<Units::ChangeHPInfo>& damageInfo() const { return _damageInfo; }
    Engine::UI::UIEvent<>& closeEvent() { return _closeEvent; }

    HALVO_FIELDS_DERIVED(KapkanTrap, BaseTrap, HALVO_FIELD(_damageInfo, "_damageInfo"),
                         HALVO_FIELD(_skeletonAnimation, "_skeletonAnimation"),
                         HALVO_FIELD(_closeAnimation, "_closeAnimation"), HALVO_FIELD(_closeEvent, "_closeEvent"))

protected:
    void Awake() override;

private:
    Engine::Routine DisableColliderAfterStep();

    std::shared_ptr<Units::ChangeHPInfo> _damageInfo;
    Engine::ObjectRef<Engine::Skeleton::SkeletonAnimation> _skeletonAnimation;
    std::string _closeAnimation;
    Engine::UI::UIEvent<> _closeEvent;
    Engine::ObjectRef<Engine::Physics2D::Collider2D> _collider;
    // Two units entering in one step would both be bitten before the collider shuts.
    bool _closed = false;
};

} // namespace Game::Traps
