#pragma once

#include "game/utilites/SpringSettings.h"
#include "platform/engine/Component.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/runtime/Record.h"

namespace Game::Utilites {

class Spring;

// An area of the level with its own camera settings: the hero's body entering the trigger brings them into force,
// leaving it restores the defaults (even inside another such area).
class SpringSwitcher : public Engine::Component, public Engine::Physics2D::ITriggerReceiver2D {
public:
    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Physics2D::Collider2D& other) override;

    HALVO_FIELDS(SpringSwitcher, HALVO_FIELD(_springSettings, "_springSettings"))

private:
    // The spring of the hero whose body `other` is; none for any other collider.
    static Spring* HeroSpring(const Engine::Physics2D::Collider2D& other);

    SpringSettings _springSettings;
};

} // namespace Game::Utilites
