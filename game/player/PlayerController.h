/*
 * Holds references to HUD input triggers for other code to query. Init has to run first, with a
 * game controller whose HUD already exists, because the getters only read what it stored. Init
 * reports no failure, so a caller should check a trigger for null before using it.
 */
#pragma once

#include "game/player/IGameController.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Vector.h"
#include "platform/ui/EventTrigger.h"

namespace Game::Player {

// Keeps the hero's input triggers of the HUD, taken once when the hero is spawned.
class PlayerController : public Engine::Component {
public:
    void Init(IGameController& gameController);

    Engine::UI::EventTrigger* moveTrigger() const { return _moveTrigger.Get(); }
    Engine::UI::EventTrigger* actionTrigger() const { return _actionTrigger.Get(); }
    Engine::UI::EventTrigger* superAttackTrigger() const { return _superAttackTrigger.Get(); }
    Engine::UI::EventTrigger* healTrigger() const { return _healTrigger.Get(); }
    Engine::Vector2 velocity() const { return _velocity; }

private:
    Engine::ObjectRef<Engine::UI::EventTrigger> _moveTrigger;
    Engine::ObjectRef<Engine::UI::EventTrigger> _actionTrigger;
    Engine::ObjectRef<Engine::UI::EventTrigger> _superAttackTrigger;
    Engine::ObjectRef<Engine::UI::EventTrigger> _healTrigger;
    Engine::Vector2 _velocity;
};

} // namespace Game::Player
