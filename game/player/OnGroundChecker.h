#pragma once

#include "game/player/ColliderList.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/runtime/Record.h"
#include "platform/ui/UIEvent.h"

namespace Game::Player {

class Player;

// Lists the solid terrain and platform colliders the hero stands on and raises its event with whether there are
// any on every change. The body reads the list to find the moving platform under the feet.
class OnGroundChecker : public Engine::Component, public Engine::Physics2D::ITriggerReceiver2D {
public:
    // The hero template binds Player::OnGroundAction here (field "_checkAction").
    Engine::UI::UIEvent<bool>& checkAction() { return _checkAction; }
    const ColliderList& GetColliders() const { return _colliders; }

    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Physics2D::Collider2D& other) override;

    HALVO_FIELDS(OnGroundChecker, HALVO_FIELD(_player, "_player"), HALVO_FIELD(_checkAction, "_checkAction"))

protected:
    void Awake() override;

private:
    bool Counts(const Engine::Physics2D::Collider2D& other) const;
    void Check();

    Engine::ObjectRef<Player> _player;
    Engine::UI::UIEvent<bool> _checkAction;
    ColliderList _colliders;
    int _movementMaskLayers = 0;
};

} // namespace Game::Player
