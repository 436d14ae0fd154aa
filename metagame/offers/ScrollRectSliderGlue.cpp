/*
 * Ties a scroll view and a slider together by listening to both and copying each change to the
 * other. Awake needs both references set, since a control missing then gets no listener.
 */
#include "metagame/offers/ScrollRectSliderGlue.h"

#include <algorithm>

namespace Metagame::Offers {

void ScrollRectSliderGlue::Awake() {
    // Stored because the handlers and OnDestroy must remove the same delegates that were added
    // here.
    _onScroll = Runtime::Delegate<void(Engine::Vector2)>::Bind(this, &ScrollRectSliderGlue::ScrollRectOnValueChanged);
    _onSlide = Runtime::Delegate<void(float)>::Bind(this, &ScrollRectSliderGlue::SliderOnValueChanged);
    if (auto* scroll = _scrollRect.Get())
        scroll->onValueChanged().AddListener(_onScroll);
    if (auto* slider = _slider.Get())
        slider->onValueChanged().AddListener(_onSlide);
}

void ScrollRectSliderGlue::OnDestroy() {
    if (auto* scroll = _scrollRect.Get())
        scroll->onValueChanged().RemoveListener(_onScroll);
    if (auto* slider = _slider.Get())
        slider->onValueChanged().RemoveListener(_onSlide);
}

void ScrollRectSliderGlue::ScrollRectOnValueChanged(Engine::Vector2 position) {
    auto* slider = _slider.Get();
    if (!slider)
        return;
    slider->onValueChanged().RemoveListener(_onSlide);
    // A scroll view can report positions beyond its ends while overscrolled: 1.2 becomes 1 and
    // -0.1 becomes 0.
    slider->SetValue(std::clamp(position.x, 0.0f, 1.0f));
    slider->onValueChanged().AddListener(_onSlide);
}

void ScrollRectSliderGlue::SliderOnValueChanged(float value) {
    auto* scroll = _scrollRect.Get();
    if (!scroll)
        return;
    scroll->onValueChanged().RemoveListener(_onScroll);
    scroll->SetHorizontalNormalizedPosition(value);
    scroll->onValueChanged().AddListener(_onScroll);
}

} // namespace Metagame::Offers
