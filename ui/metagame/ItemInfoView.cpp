/*
 * Shows the count of one entity type and floats the size of each change after the first on a pair
 * of delta texts. Start subscribes through Init; a record then enters at Refresh, which sets the
 * count and passes the value to ShowChangeValue. That picks a text with TakeDeltaText and starts a
 * ShowDeltaValue routine on it. The routines and FadeDelta reach the texts by index and need
 * exactly two; with another number the count still works alone.
 */
#include "ui/metagame/ItemInfoView.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tweens.h"

#include <cstdlib>
#include <exception>
#include <utility>

namespace UI::Metagame::View {

void ItemInfoView::SetDeltaTexts(std::vector<Engine::UI::Text*> texts) {
    _deltaValueText.clear();
    for (auto* text : texts)
        _deltaValueText.push_back(DeltaValueEffect{text, {}, true});
}

void ItemInfoView::SetFormats(std::string incrementFormat, std::string decrementFormat) {
    _incrementFormat = std::move(incrementFormat);
    _decrementFormat = std::move(decrementFormat);
}

void ItemInfoView::Start() {
    Init();
    // An empty list is a valid setup and is not logged; the count goes on working in either case.
    if (!_deltaValueText.empty() && !HasDeltaTexts())
        Runtime::Log::Error("ItemInfoView '" + name() + "': needs two delta texts or none; changes are not shown");
    if (!HasDeltaTexts())
        return;
    for (auto& effect : _deltaValueText)
        if (auto* text = effect.Text.Get())
            text->SetColor(text->color().WithAlpha(0.0f));
}

void ItemInfoView::Init() {
    // Refresh is virtual, so a derived view's override receives the records through this same
    // pointer to member.
    _refreshSubscription = _registrRefreshEvent.RegisterEntityRefresher(_entityType, this, &ItemInfoView::Refresh);
}

void ItemInfoView::OnDestroy() {
    _refreshSubscription.Reset();
}

void ItemInfoView::Refresh(const RefreshItemInfo& item) {
    SetCount(item.Value);
    ShowChangeValue(item.Value);
}

void ItemInfoView::SetCount(std::int32_t value) {
    if (auto* text = _countText.Get())
        text->SetFormatArguments({std::to_string(value)});
}

void ItemInfoView::ShowChangeValue(std::int32_t value) {
    if (!HasDeltaTexts())
        return;
    // The first record sets the baseline. After 50, a record of 80 floats 30 and another 80 floats
    // nothing.
    if (_inited && value != _lastValue) {
        const std::size_t index = TakeDeltaText();
        _deltaValueText[index].Routine = StartCoroutine(ShowDeltaValue(index, value, _lastValue));
    }
    _inited = true;
    // Stored after the routine is created, which takes the old value as an argument.
    _lastValue = value;
}

// Gives the index of the text for the next change. A busy current text is sent to HideDeltaValue
// and the other one is taken; its own routine is stopped so that it cannot mark the text Empty
// under the new change.
std::size_t ItemInfoView::TakeDeltaText() {
    auto& current = _deltaValueText[_currentIndex];
    if (current.Empty)
        return _currentIndex;
    StopCoroutine(current.Routine);
    current.Routine = StartCoroutine(HideDeltaValue(_currentIndex));
    _currentIndex = 1 - _currentIndex;
    auto& other = _deltaValueText[_currentIndex];
    if (!other.Empty)
        StopCoroutine(other.Routine);
    return _currentIndex;
}

Engine::Routine ItemInfoView::ShowDeltaValue(std::size_t index, std::int32_t newValue, std::int32_t oldValue) {
    _deltaValueText[index].Empty = false;
    // 64 bits keep the extremes exact: from -2147483648 to 2147483647 is 4294967295.
    const std::int64_t change = static_cast<std::int64_t>(newValue) - oldValue;
    const std::int64_t size = change < 0 ? -change : change;
    // ShowChangeValue lets no zero change through, so below 1 means a loss: 80 to 50 sends 30 to
    // _decrementFormat.
    if (auto* text = _deltaValueText[index].Text.Get())
        text->SetText(FormatChange(change >= 1 ? _incrementFormat : _decrementFormat, size));
    FadeDelta(index, 1.0f, _fadeOutShowDeltaValueTime);
    co_await Engine::NextFrame{};
    co_await Engine::WaitForSecondsRealtime{_idleShowDeltaValueTime};
    FadeDelta(index, 0.0f, _fadeInShowDeltaValueTime);
    co_await Engine::NextFrame{};
    _deltaValueText[index].Empty = true;
}

Engine::Routine ItemInfoView::HideDeltaValue(std::size_t index) {
    _deltaValueText[index].Empty = false;
    FadeDelta(index, 0.0f, _fadeInShowDeltaValueTime);
    co_await Engine::NextFrame{};
    _deltaValueText[index].Empty = true;
}

void ItemInfoView::FadeDelta(std::size_t index, float alpha, float time) {
    auto* text = _deltaValueText[index].Text.Get();
    if (!text)
        return;
    _deltaFades[index].Kill();
    // Tested on each call from the tween, as the text may be destroyed while the fade runs.
    Engine::ObjectRef<Engine::UI::Text> ref(text);
    _deltaFades[index] = Engine::Tween::To<float>([ref] { return ref ? ref->color().a : 0.0f; },
                                                  [ref](float value) {
                                                      if (auto* live = ref.Get())
                                                          live->SetColor(live->color().WithAlpha(value));
                                                  },
                                                  alpha, time);
    _deltaFades[index].SetTarget(*text);
}

std::string ItemInfoView::FormatChange(const std::string& format, std::int64_t size) const {
    try {
        return Runtime::Format(format, size);
    } catch (const std::exception& error) {
        // The formats are scene content: show the bare number rather than nothing.
        Runtime::Log::Error("ItemInfoView '" + name() + "': bad change format: " + error.what());
        return std::to_string(size);
    }
}

} // namespace UI::Metagame::View
