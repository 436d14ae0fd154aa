#pragma once

#include "game/level/traps/LevelTrap.h"
#include "game/utilites/EventSchedule.h"
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/runtime/Record.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <memory>
#include <string>

namespace Game::Traps {

// An animated trap around a contact trap below it: its event schedule plays the attack cycle, always when the
// object has no collider of its own, otherwise while the hero's feet are in its area (a cycle begun is finished).
class AnimationTrap : public LevelTrap,
                      public Engine::AnimationEventReceiver,
                      public Engine::Physics2D::ITriggerReceiver2D {
public:
    AnimationTrap();

    // Passed on to the first contact trap of this object and its children.
    void SetInfo(TrapInfo trapInfo) override;

    // Schedule and animation events: the animation once, or looping, on track 1.
    void PlayAnimation(const std::string& name);
    void PlayAnimationLoop(const std::string& name);

    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Physics2D::Collider2D& other) override;

    HALVO_FIELDS_DERIVED(AnimationTrap, BaseTrap, HALVO_FIELD(_skeletonAnimation, "_skeletonAnimation"))

protected:
    void Awake() override;

private:
    bool IsHeroFoot(const Engine::Physics2D::Collider2D& other) const;

    Engine::ObjectRef<Engine::Skeleton::SkeletonAnimation> _skeletonAnimation;
    Engine::ObjectRef<Utilites::EventSchedule> _eventSchedule;
};

} // namespace Game::Traps
