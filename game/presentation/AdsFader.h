#pragma once

#include "ui/metagame/IAdsFader.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/tween/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace UI::GameElements {

// The half-transparent cover with its text shown while an advert starts. A new fade replaces a running one.
class AdsFader : public Engine::Component, public UI::Metagame::IAdsFader {
public:
    void SetVisible(bool value) override;

    HALVO_FIELDS(AdsFader, HALVO_FIELD(_image, "_image"), HALVO_FIELD(_text, "_text"),
                 HALVO_FIELD(_fadeLevel, "_fadeLevel"), HALVO_FIELD(_duration, "_duration"))

private:
    Engine::ObjectRef<Engine::UI::Image> _image;
    Engine::ObjectRef<Engine::UI::Text> _text;
    float _fadeLevel = 0.5f;
    float _duration = 0.3f;
    Engine::Tween::Handle _fade;
};

} // namespace UI::GameElements
