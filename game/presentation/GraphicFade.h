#pragma once

#include "platform/tween/Handle.h"
#include "platform/ui/Graphic.h"

namespace UI {

// Graphics have a colour, not an alpha of their own: tweens the colour's alpha to `alpha` on scaled time (set
// SetUpdate(true) on the handle for real time). The graphic is the tween's target.
Engine::Tween::Handle FadeGraphic(Engine::UI::Graphic& graphic, float alpha, double duration);

} // namespace UI
