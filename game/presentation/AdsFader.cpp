/*
 * Switches the advert text and cover on or off together and tweens the cover's alpha towards its
 * target.
 */
#include "game/presentation/AdsFader.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace UI::GameElements {

void AdsFader::SetVisible(bool value) {
    if (auto* text = _text.Get())
        text->sceneObject().SetActive(value);
    auto* image = _image.Get();
    if (!image)
        return;
    image->sceneObject().SetActive(value);
    // The new tween reads the alpha where the last one stopped: showing from 0.2 runs to the
    // default 0.5 over the full _duration.
    _fade.Kill();
    // Adverts start from paused windows, so the cover fades on real time.
    _fade = Engine::Tween::To<float>([image] { return image->color().a; },
                                     [image](float alpha) { image->SetColor(image->color().WithAlpha(alpha)); },
                                     value ? _fadeLevel : 0.0f, _duration)
                .SetTarget(*image)
                .SetUpdate(true);
}

} // namespace UI::GameElements
