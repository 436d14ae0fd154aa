#pragma once

#include "game/player/ColliderList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace Game::Player {

// Reports something solid inside its trigger at once, and its leaving only after `_timeoutUnchecked` seconds of
// game time (the hero's roll sensors). Its update actions run on every change of the flag.
class BaseChecker : public Engine::Component, public Engine::Physics2D::ITriggerReceiver2D {
public:
    using UpdateAction = Runtime::Delegate<void()>;

    bool Check() const { return _check; }
    Engine::Transform* GetFirstTarget() const;
    Engine::Physics2D::Collider2D* GetFirstCollider() const;
    // Appends (twice added, twice called).
    void AddUpdateAction(UpdateAction action);
    // Removes the last equal entry; an unknown one is ignored.
    void RemoveUpdateAction(const UpdateAction& action);

    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Physics2D::Collider2D& other) override;

    HALVO_FIELDS(BaseChecker, HALVO_FIELD(_timeoutUnchecked, "_timeoutUnchecked"))

private:
    void RaiseUpdate() const;
    Engine::Routine Uncheck();

    float _timeoutUnchecked = 0.2f;
    std::vector<UpdateAction> _updateAction;
    ColliderList _cols;
    bool _check = false;
};

} // namespace Game::Player
