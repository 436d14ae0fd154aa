#pragma once

#include "game/presentation/IAlertView.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Record.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"

namespace UI::Elements {

// A floating label over a level object: its text and colour come from the alert, and every frame it sits at the
// camera's screen point of the alert's position.
class AlertView : public Engine::Component, public IAlertView {
public:
    void SetAlertInfo(Game::Level::AlertInfo* alertInfo) override;
    bool HasAlertInfo(const Game::Level::AlertInfo* alertInfo) const override { return alertInfo == _alertInfo; }

    HALVO_FIELDS(AlertView, HALVO_FIELD(_locTextAlert, "_locTextAlert"), HALVO_FIELD(_textAlert, "_textAlert"),
                 HALVO_FIELD(_camera, "_camera"))

protected:
    void LateUpdate() override;

private:
    void Place();

    Engine::ObjectRef<Engine::UI::LocalizedText> _locTextAlert;
    Engine::ObjectRef<Engine::UI::Text> _textAlert;
    // Not an engine object: the level object that gave it, which removes it before it goes.
    Game::Level::AlertInfo* _alertInfo = nullptr;
    Engine::ObjectRef<Engine::Render::Camera> _camera;
};

} // namespace UI::Elements
