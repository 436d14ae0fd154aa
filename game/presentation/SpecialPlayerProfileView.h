#pragma once

#include "game/presentation/ISpecialPlayerProfile.h"
#include "game/presentation/ISpecialPlayerProfileView.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace UI::PlayerProfiles {

// The holder of the profile views over the hero: an info goes to the first child profile of its type.
class SpecialPlayerProfileView : public Engine::Component, public ISpecialPlayerProfileView {
public:
    void SetPlayerProfileInfo(Game::Player::ISpecialPlayerProfileInfo* info) override;

    HALVO_FIELDS(SpecialPlayerProfileView, HALVO_FIELD(_camera, "_camera"),
                 HALVO_FIELD(_profileParent, "_profileParent"))

protected:
    void Awake() override;

private:
    Engine::ObjectRef<Engine::Render::Camera> _camera;
    Engine::ObjectRef<Engine::Transform> _profileParent;
    std::vector<Engine::ObjectRef<ISpecialPlayerProfile>> _profiles;
    bool _found = false;
};

} // namespace UI::PlayerProfiles
