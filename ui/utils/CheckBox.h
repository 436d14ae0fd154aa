#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/tween/Handle.h"
#include "platform/ui/CanvasGroup.h"

namespace UI::Utils {

// A checked and an unchecked look, each a canvas group; the shown one takes input.
class CheckBox : public Engine::Component {
public:
    void SetAnimation(bool animation) { _animation = animation; }
    void SetFadeTime(float fadeTime) { _fadeTime = fadeTime; }
    void SetImages(Engine::UI::CanvasGroup* trueImage, Engine::UI::CanvasGroup* falseImage) {
        _trueImage = trueImage;
        _falseImage = falseImage;
    }

    void Check(bool check);

    HALVO_FIELDS(CheckBox, HALVO_FIELD(_animation, "_animation"), HALVO_FIELD(_fadeTime, "_fadeTime"),
                 HALVO_FIELD(_trueImage, "_trueImage"), HALVO_FIELD(_falseImage, "_falseImage"))

private:
    void Show(Engine::UI::CanvasGroup* group, bool shown, Engine::Tween::Handle& fade);

    bool _animation = false;
    float _fadeTime = 0.2f;
    Engine::ObjectRef<Engine::UI::CanvasGroup> _trueImage;
    Engine::ObjectRef<Engine::UI::CanvasGroup> _falseImage;
    // A new check stops the fades of the last one, so quick changes end on the latest look.
    Engine::Tween::Handle _trueFade;
    Engine::Tween::Handle _falseFade;
};

} // namespace UI::Utils
