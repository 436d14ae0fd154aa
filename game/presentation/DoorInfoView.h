#pragma once

#include "game/presentation/IDoorInfoView.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Record.h"
#include "platform/tween/Handle.h"
#include "platform/ui/Text.h"

#include <string>

namespace UI {

// The label over a door: follows the door each frame after all updates and shows, faded in, the side text the
// door asks for, fading out when the door hides it.
class DoorInfoView : public Engine::Component, public IDoorInfoView {
public:
    void SetController(Game::Traps::IDoorInfo* info) override;

    // The localisation terms of the two side texts.
    HALVO_FIELDS(DoorInfoView, HALVO_FIELD(_text, "_text"), HALVO_FIELD(_textLeft, "_textLeft"),
                 HALVO_FIELD(_textRight, "_textRight"), HALVO_FIELD(_fadeTime, "_fadeTime"),
                 HALVO_FIELD(_camera, "_camera"))

protected:
    void LateUpdate() override;

private:
    void Fade(float alpha);

    Game::Traps::IDoorInfo* _info = nullptr;
    Engine::ObjectRef<Engine::UI::Text> _text;
    std::string _textLeft;
    std::string _textRight;
    float _fadeTime = 0.2f;
    Game::Traps::DoorInfoState _lastState = Game::Traps::DoorInfoState::Init;
    Engine::ObjectRef<Engine::Render::Camera> _camera;
    Engine::Tween::Handle _fade;
};

} // namespace UI
