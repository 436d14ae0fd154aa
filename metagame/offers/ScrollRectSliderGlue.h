#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Vector.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Record.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"

namespace Metagame::Offers {

// Keeps a slider on a scroll view's horizontal position, both ways. Each side mutes its own listener on the other
// control while it sets it, so a change never echoes back.
class ScrollRectSliderGlue : public Engine::Component {
public:
    HALVO_FIELDS(ScrollRectSliderGlue, HALVO_FIELD(_scrollRect, "_scrollRect"), HALVO_FIELD(_slider, "_slider"))

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ScrollRectOnValueChanged(Engine::Vector2 position);
    void SliderOnValueChanged(float value);

    Engine::ObjectRef<Engine::UI::ScrollRect> _scrollRect;
    Engine::ObjectRef<Engine::UI::Slider> _slider;
    Runtime::Delegate<void(Engine::Vector2)> _onScroll;
    Runtime::Delegate<void(float)> _onSlide;
};

} // namespace Metagame::Offers
