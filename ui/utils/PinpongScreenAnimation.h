#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/RectTransform.h"

#include <functional>

namespace UI::Utils {

// Slides an element out by its width and back, running an action at the turn; a blocker is on meanwhile.
class PinpongScreenAnimation : public Engine::Component {
public:
    // Slides out, runs `event` (when set), slides back.
    void Play(std::function<void()> event);

    // Editor values.
    void SetElementFirst(Engine::UI::RectTransform* element) { _elementFirst = element; }
    void SetSwitchTime(float seconds) { _switchTime = seconds; }
    void SetAnimationBlocker(Engine::Component* blocker) { _animationBlocker = blocker; }

    HALVO_FIELDS(PinpongScreenAnimation, HALVO_FIELD(_elementFirst, "_elementFirst"),
                 HALVO_FIELD(_switchTime, "_switchTime"), HALVO_FIELD(_animationBlocker, "_animationBlocker"),
                 HALVO_FIELD(_posX, "_posX"))

protected:
    void Start() override;

private:
    void SetBlocked(bool blocked);

    Engine::ObjectRef<Engine::UI::RectTransform> _elementFirst;
    float _switchTime = 0.4f;
    Engine::ObjectRef<Engine::Component> _animationBlocker;
    float _posX = 0.0f;
};

} // namespace UI::Utils
