#pragma once

#include "game/sources/utilites/GameLayer.h"
#include "platform/engine/Component.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/runtime/Record.h"
#include "platform/ui/UIEvent.h"

#include <vector>

namespace Game::Utilites {

// A level event raised with the collider that entered or left a trigger.
class TriggerActivatorEvent final : public Engine::UI::UIEvent<Engine::Physics2D::Collider2D&> {};

// Raises its enter and exit events for the colliders passing its trigger that pass its filters: with
// _exceptTrigger only trigger colliders, with _includeLayers only colliders on one of _layers.
class TriggerActivator : public Engine::Component, public Engine::Physics2D::ITriggerReceiver2D {
public:
    using GameLayer = Assets::Sources::Game::Utilites::GameLayer;

    TriggerActivatorEvent& enterEvent() { return _enterEvent; }
    TriggerActivatorEvent& exitEvent() { return _exitEvent; }

    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Physics2D::Collider2D& other) override;

    HALVO_FIELDS(TriggerActivator, HALVO_FIELD(_exceptTrigger, "_exceptTrigger"),
                 HALVO_FIELD(_includeLayers, "_includeLayers"), HALVO_FIELD(_layers, "_layers"),
                 HALVO_FIELD(_enterEvent, "_enterEvent"), HALVO_FIELD(_exitEvent, "_exitEvent"))

protected:
    void Awake() override;

private:
    bool Passes(const Engine::Physics2D::Collider2D& other) const;

    bool _exceptTrigger = false;
    bool _includeLayers = false;
    std::vector<GameLayer> _layers;
    TriggerActivatorEvent _enterEvent;
    TriggerActivatorEvent _exitEvent;
};

} // namespace Game::Utilites
