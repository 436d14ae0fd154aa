/*
 * Fades a graphic by tweening the alpha of its colour; each step rereads the current colour, so a
 * change of red, green or blue during the fade is kept.
 */
#include "game/presentation/GraphicFade.h"

#include "platform/tween/Tweens.h"

namespace UI {

Engine::Tween::Handle FadeGraphic(Engine::UI::Graphic& graphic, float alpha, double duration) {
    Engine::UI::Graphic* target = &graphic;
    return Engine::Tween::To<float>([target] { return target->color().a; },
                                    [target](float a) { target->SetColor(target->color().WithAlpha(a)); }, alpha,
                                    duration)
        .SetTarget(graphic);
}

} // namespace UI
