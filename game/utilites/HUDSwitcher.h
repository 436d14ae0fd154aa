#pragma once

#include "game/utilites/IPlayerHUDControls.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <vector>

namespace Game::Utilites {

// A zone that hides the HUD and takes the controls away when the hero's body enters it, for _timeout seconds of
// game time. Each entry holds the HUD hidden for its own wait; holds of every zone on the same hero are counted,
// so the HUD and the controls come back only when the last one ends. A zone that is disabled, deactivated or
// destroyed ends its holds at once.
class HUDSwitcher : public Engine::Component, public Engine::Physics2D::ITriggerReceiver2D {
public:
    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;

    HALVO_FIELDS(HUDSwitcher, HALVO_FIELD(_timeout, "_timeout"))

protected:
    void OnDisable() override;

private:
    struct Hold {
        Engine::ObjectRef<IPlayerHUDControls> hero;
        int heroId = 0;
        bool released = false;
    };

    Engine::Routine Restore(std::shared_ptr<Hold> hold);
    static void Release(Hold& hold);

    float _timeout = 0.0f;
    std::vector<std::shared_ptr<Hold>> _holds;
};

} // namespace Game::Utilites
