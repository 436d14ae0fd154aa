/*
 * Folds several currency counters into one dropdown and floats the size of a change on two delta
 * texts. Awake builds the options, Init subscribes to the records, and Refresh takes each record
 * to its entry, its option, the delta and the caption. Entries and options are separate lists tied
 * by the entry index an option carries, because StartEvent and FinishedEvent add and remove
 * options while the entries stay. The delta coroutines share _deltaValueText, _currentIndex and
 * _deltaFades.
 */
#include "ui/metagame/ItemDropdownInfoView.h"

#include "data/tables/MetagameDataUtils.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tweens.h"

#include <exception>
#include <utility>

namespace UI::Metagame::View {

void ItemDropdownInfoView::SetDeltaTexts(std::vector<Engine::UI::Text*> texts) {
    _deltaValueText.clear();
    for (auto* text : texts)
        _deltaValueText.push_back(DeltaValueEffect{text, {}, true});
}

void ItemDropdownInfoView::SetFormats(std::string incrementFormat, std::string decrementFormat) {
    _incrementFormat = std::move(incrementFormat);
    _decrementFormat = std::move(decrementFormat);
}

void ItemDropdownInfoView::Awake() {
    auto* dropdown = _dropdown.Get();
    if (!dropdown)
        return;
    dropdown->ClearOptions();
    // The option carries just its entry index; Refresh fills in image and text. Entries of event
    // currencies get an option here too, which FinishedEvent takes out.
    for (std::size_t i = 0; i < _currencyItemInfo.size(); ++i)
        dropdown->AddOption(std::make_unique<CustomOptionData>(static_cast<int>(i)));
}

void ItemDropdownInfoView::Start() {
    Init();
    if (!HasDeltaTexts())
        return;
    for (auto& effect : _deltaValueText)
        if (auto* text = effect.Text.Get())
            text->SetColor(text->color().WithAlpha(0.0f));
}

void ItemDropdownInfoView::Init() {
    for (const CurrencyItemInfo& entry : _currencyItemInfo)
        _refreshSubscriptions.push_back(
            _registrRefreshEvent.RegisterEntityRefresher(entry.EntityType, this, &ItemDropdownInfoView::Refresh));
    _refreshSubscriptions.push_back(_registrRefreshEvent.RegisterEntityRefresher(
        _switchCurrencyEntityType, this, &ItemDropdownInfoView::SwitchCurrencyType));
}

void ItemDropdownInfoView::OnDestroy() {
    _refreshSubscriptions.clear();
}

// With a duplicated entity type the first entry wins; -1 means not listed.
int ItemDropdownInfoView::FindEntry(::Metagame::EntityType entityType) const {
    for (std::size_t i = 0; i < _currencyItemInfo.size(); ++i)
        if (_currencyItemInfo[i].EntityType == entityType)
            return static_cast<int>(i);
    return -1;
}

// Position and entry index part ways once an option is gone: with entries 0, 1, 2 and the option
// of 1 removed, entry 2 sits at position 1. A missing dropdown also gives -1.
int ItemDropdownInfoView::GetOptionIndex(int index) const {
    const auto* dropdown = _dropdown.Get();
    if (!dropdown)
        return -1;
    const auto& options = dropdown->options();
    for (std::size_t i = 0; i < options.size(); ++i)
        if (const auto* option = dynamic_cast<const CustomOptionData*>(options[i].get());
            option && option->Index == index)
            return static_cast<int>(i);
    return -1;
}

// Relies on the options standing in ascending Index order, which Awake sets up and StartEvent
// keeps. With options 0, 2, 3, entry 1 gets position 1; entry 4 gets -1, and StartEvent then
// appends it.
int ItemDropdownInfoView::GetOptionInsertIndex(int index) const {
    const auto* dropdown = _dropdown.Get();
    if (!dropdown)
        return -1;
    const auto& options = dropdown->options();
    for (std::size_t i = 0; i < options.size(); ++i)
        if (const auto* option = dynamic_cast<const CustomOptionData*>(options[i].get());
            option && option->Index > index)
            return static_cast<int>(i);
    return -1;
}

void ItemDropdownInfoView::Select(int optionPosition) {
    auto* dropdown = _dropdown.Get();
    if (!dropdown)
        return;
    // Through -1 so that the caption redraws also when the option was already selected.
    dropdown->SetValue(-1);
    dropdown->SetValue(optionPosition);
}

void ItemDropdownInfoView::Refresh(const RefreshItemInfo& item) {
    const int entryIndex = FindEntry(item.ItemEntityType);
    if (entryIndex < 0)
        return;
    const int position = GetOptionIndex(entryIndex);
    if (position < 0)
        return;
    CurrencyItemInfo& entry = _currencyItemInfo[static_cast<std::size_t>(entryIndex)];
    // Must run before the new value is stored, as the delta is taken against entry.Value.
    RefreshDeltaValueText(entry, item.Value);
    // Still needed after the call above, which returns before storing the value when there are no
    // two delta texts.
    entry.Value = item.Value;
    // A position of 0 or more came from a live dropdown's own options, so neither is checked
    // again.
    Engine::UI::OptionData& option = *_dropdown.Get()->options()[static_cast<std::size_t>(position)];
    option.image = entry.CurrencySprite;
    option.text = std::to_string(item.Value);
    Select(position);
}

void ItemDropdownInfoView::SwitchCurrencyType(const SwitchCurrencyInfo& info) {
    const int entryIndex = FindEntry(info.CurrencyEntityType);
    if (entryIndex < 0)
        return;
    const int position = GetOptionIndex(entryIndex);
    if (position >= 0)
        Select(position);
}

void ItemDropdownInfoView::StartEvent(::Metagame::MetagameTablesData::Events::GameEventType gameEventType) {
    auto* dropdown = _dropdown.Get();
    if (!dropdown)
        return;
    const ::Metagame::EntityType entityType =
        ::Metagame::MetagameTablesData::MetagameDataUtils::GetCurrencyEntityTypeByGameEventType(gameEventType);
    const int entryIndex = FindEntry(entityType);
    if (entryIndex < 0) {
        Runtime::Log::Error("ItemDropdownInfoView '" + name() + "': no currency entry for the event " +
                            Runtime::EnumName(gameEventType) + " (" + Runtime::EnumName(entityType) +
                            "); no option added");
        return;
    }
    if (GetOptionIndex(entryIndex) >= 0)
        return; // a second start of the same event keeps the one option
    auto option = std::make_unique<CustomOptionData>(entryIndex);
    const int insertAt = GetOptionInsertIndex(entryIndex);
    if (insertAt < 0)
        dropdown->AddOption(std::move(option));
    else
        dropdown->InsertOption(insertAt, std::move(option));
}

void ItemDropdownInfoView::FinishedEvent(::Metagame::MetagameTablesData::Events::GameEventType gameEventType) {
    auto* dropdown = _dropdown.Get();
    if (!dropdown)
        return;
    const int entryIndex = FindEntry(
        ::Metagame::MetagameTablesData::MetagameDataUtils::GetCurrencyEntityTypeByGameEventType(gameEventType));
    if (entryIndex < 0)
        return;
    const int position = GetOptionIndex(entryIndex);
    // The entry keeps Value and Inited, so after a new start of the event the first differing
    // record floats a change against the old value.
    if (position >= 0)
        dropdown->RemoveOptionAt(position);
}

void ItemDropdownInfoView::RefreshDeltaValueText(CurrencyItemInfo& entry, std::int32_t value) {
    if (!HasDeltaTexts())
        return;
    // The first record has nothing to be compared with and sets the baseline. If it is 100, a
    // following 130 floats 30 and a second 130 floats nothing.
    if (!entry.Inited) {
        entry.Inited = true;
    } else if (value != entry.Value) {
        DeltaValueEffect& text = GetCurrentText();
        // The text lies inside the vector's storage, so its distance from data() is its index, 0
        // or 1.
        const std::size_t index = static_cast<std::size_t>(&text - _deltaValueText.data());
        text.Routine = StartCoroutine(ShowDeltaValue(index, value, entry.Value));
    }
    entry.Value = value;
}

// Needs exactly two texts. A free current text is reused; a busy one has its show routine replaced
// by a fade-out and the other text takes over. Three quick changes starting at index 0 therefore
// use 0, 1 and 0 again.
DeltaValueEffect& ItemDropdownInfoView::GetCurrentText() {
    DeltaValueEffect& current = _deltaValueText[_currentIndex];
    if (current.Empty)
        return current;
    StopCoroutine(current.Routine);
    current.Routine = StartCoroutine(HideDeltaValue(_currentIndex));
    _currentIndex = 1 - _currentIndex;
    DeltaValueEffect& other = _deltaValueText[_currentIndex];
    // The other text may still be fading out; left running, its routine would mark the text Empty
    // while the new change is on show.
    if (!other.Empty)
        StopCoroutine(other.Routine);
    return other;
}

Engine::Routine ItemDropdownInfoView::ShowDeltaValue(std::size_t index, std::int32_t newValue, std::int32_t oldValue) {
    _deltaValueText[index].Empty = false;
    // Widened first, since a 32-bit difference can overflow: 2147483647 minus -1 does not fit.
    const std::int64_t change = static_cast<std::int64_t>(newValue) - oldValue;
    // The format receives the magnitude, so any sign must come from the format itself: 120 to 75
    // passes 45 to _decrementFormat.
    if (auto* text = _deltaValueText[index].Text.Get())
        text->SetText(change > 0 ? FormatChange(_incrementFormat, change) : FormatChange(_decrementFormat, -change));
    FadeDelta(index, 1.0f, _fadeOutShowDeltaValueTime);
    const Engine::WaitForSecondsRealtime idle{_idleShowDeltaValueTime};
    co_await idle;
    FadeDelta(index, 0.0f, _fadeInShowDeltaValueTime);
    const Engine::WaitForSecondsRealtime fade{_fadeInShowDeltaValueTime};
    co_await fade;
    _deltaValueText[index].Empty = true;
}

Engine::Routine ItemDropdownInfoView::HideDeltaValue(std::size_t index) {
    _deltaValueText[index].Empty = false;
    FadeDelta(index, 0.0f, _fadeInShowDeltaValueTime);
    const Engine::WaitForSecondsRealtime fade{_fadeInShowDeltaValueTime};
    co_await fade;
    _deltaValueText[index].Empty = true;
}

void ItemDropdownInfoView::FadeDelta(std::size_t index, float alpha, float time) {
    auto* text = _deltaValueText[index].Text.Get();
    if (!text)
        return;
    _deltaFades[index].Kill();
    // The text may be destroyed while the fade runs, so the lambdas hold a reference they test on
    // each call, not the raw pointer.
    Engine::ObjectRef<Engine::UI::Text> ref(text);
    _deltaFades[index] = Engine::Tween::To<float>([ref] { return ref ? ref->color().a : 0.0f; },
                                                  [ref](float value) {
                                                      if (auto* live = ref.Get())
                                                          live->SetColor(live->color().WithAlpha(value));
                                                  },
                                                  alpha, time);
    _deltaFades[index].SetTarget(*text).SetUpdate(true);
}

std::string ItemDropdownInfoView::FormatChange(const std::string& format, std::int64_t size) const {
    try {
        return Runtime::Format(format, size);
    } catch (const std::exception& error) {
        // The formats are scene content: show the bare number rather than nothing.
        Runtime::Log::Error("ItemDropdownInfoView '" + name() + "': bad change format: " + error.what());
        return std::to_string(size);
    }
}

} // namespace UI::Metagame::View
