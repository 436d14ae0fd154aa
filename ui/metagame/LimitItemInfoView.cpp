/*
 * Extends the plain counter with a second stream of records for the limit. Count records arrive at
 * Refresh and limit records at RefreshLimit; each stores its number and redraws through Drow,
 * which needs both.
 */
#include "ui/metagame/LimitItemInfoView.h"

#include <string>

namespace UI::Metagame::View {

void LimitItemInfoView::SetLimitViews(Engine::UI::LocalizedText* limitText, Engine::UI::Slider* slider,
                                      Engine::UI::CanvasGroup* fullAlert) {
    _limitText = limitText;
    _slider = slider;
    _fullAlert = fullAlert;
}

void LimitItemInfoView::Init() {
    ItemInfoView::Init();
    _limitSubscription =
        _registrRefreshLimitEvent.RegisterEntityRefresher(_limitEntityType, this, &LimitItemInfoView::RefreshLimit);
}

void LimitItemInfoView::OnDestroy() {
    ItemInfoView::OnDestroy();
    _limitSubscription.Reset();
}

void LimitItemInfoView::Refresh(const RefreshItemInfo& item) {
    _count = item.Value;
    Drow();
    // ItemInfoView::Refresh is not called: Drow has already set the count, so just the floating
    // change is left.
    ShowChangeValue(_count);
}

void LimitItemInfoView::RefreshLimit(const RefreshItemInfo& item) {
    _maxCount = item.Value;
    Drow();
}

// A count of 30 with a limit of 120 fills the bar to 0.25; the casts matter, as integer division
// would give 0.
void LimitItemInfoView::Drow() {
    // Before the first limit record the limit is 0: an empty bar, not a division by zero.
    if (auto* slider = _slider.Get())
        slider->SetValue(_maxCount > 0 ? static_cast<float>(_count) / static_cast<float>(_maxCount) : 0.0f);
    if (auto* alert = _fullAlert.Get())
        alert->SetAlpha(_count >= _maxCount ? 1.0f : 0.0f);
    SetCount(_count);
    if (auto* text = _limitText.Get())
        text->SetFormatArguments({std::to_string(_maxCount)});
}

} // namespace UI::Metagame::View
