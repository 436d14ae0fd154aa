#pragma once

#include "game/utilites/ISpringHolder.h"
#include "game/utilites/SpringSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

namespace Game::Utilites {

// Level events switch the hero's camera follow to these settings and back. Nothing happens while the level has no
// hero or the hero no spring.
class SpringSetter : public Engine::Component {
public:
    void Apply();
    void Reset();

    HALVO_FIELDS(SpringSetter, HALVO_FIELD(_gameController, "_gameController"),
                 HALVO_FIELD(_springSettings, "_springSettings"))

private:
    Spring* HeroSpring() const;

    Engine::ObjectRef<IPlayerSource> _gameController;
    SpringSettings _springSettings;
};

} // namespace Game::Utilites
