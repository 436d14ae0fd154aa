/*
 * Keeps a list of options, a selected position and a caption that mirrors it. Both value setters
 * go through Set, which clamps, ignores an unchanged value, redraws the caption and only then
 * notifies. List edits redraw the caption without notifying, and a pick from the open list goes
 * through SetValue, so it notifies like other changes.
 */
#include "platform/ui/Dropdown.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::UI {

void Dropdown::Awake() {
    // Clamping against an empty list would force the value to -1; skipping it keeps the stored
    // position for options added later.
    if (!_options.empty())
        _value = std::clamp(_value, -1, static_cast<int>(_options.size()) - 1);
    RefreshShownValue();
}

OptionData& Dropdown::AddOption(std::unique_ptr<OptionData> option) {
    return InsertOption(static_cast<int>(_options.size()), std::move(option));
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    // Pushed directly so the caption is redrawn once for the whole batch.
    for (const std::string& text : texts)
        _options.push_back(std::make_unique<OptionData>(text));
    RefreshShownValue();
}

OptionData& Dropdown::InsertOption(int index, std::unique_ptr<OptionData> option) {
    if (!option)
        throw std::invalid_argument("Dropdown::InsertOption: the option is null; pass an OptionData");
    // The count is one more than the size because inserting at the end is allowed: with 3 options,
    // positions 0 to 3 pass.
    CheckIndex(index, static_cast<int>(_options.size()) + 1, "InsertOption");
    OptionData& inserted = **_options.insert(_options.begin() + index, std::move(option));
    RefreshShownValue();
    return inserted;
}

void Dropdown::RemoveOptionAt(int index) {
    CheckIndex(index, static_cast<int>(_options.size()), "RemoveOptionAt");
    _options.erase(_options.begin() + index);
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int value) {
    Set(value, true);
}

void Dropdown::SetValueWithoutNotify(int value) {
    Set(value, false);
}

void Dropdown::SetCaptionText(Text* text) {
    _captionText = text;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
    _captionImage = image;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // The value can lie past the end after a removal, or be 0 with an empty list; both show an
    // empty caption.
    const OptionData* shown = _value >= 0 && _value < static_cast<int>(_options.size())
                                  ? _options[static_cast<std::size_t>(_value)].get()
                                  : nullptr;
    if (Text* caption = _captionText.Get())
        caption->SetText(shown ? shown->text : std::string());
    if (Image* image = _captionImage.Get()) {
        image->SetSprite(shown ? shown->image : nullptr);
        // The image component is switched off when nothing is selected or the option has no image.
        image->SetEnabled(shown && shown->image);
    }
}

void Dropdown::Show() {
    if (IsActive() && IsInteractable() && !_options.empty())
        _expanded = true;
}

void Dropdown::ChooseOption(int index) {
    if (!_expanded)
        return;
    CheckIndex(index, static_cast<int>(_options.size()), "ChooseOption");
    // Choosing the option already selected closes the list without raising onValueChanged.
    SetValue(index);
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData& /*data*/) {
    Show();
}

void Dropdown::Set(int value, bool notify) {
    if (_options.empty())
        return;
    int next = std::clamp(value, -1, static_cast<int>(_options.size()) - 1);
    if (next == _value)
        return;
    // Value and caption are settled before the callback, so a handler reads the new state.
    _value = next;
    RefreshShownValue();
    if (notify)
        _onValueChanged.Invoke(next);
}

void Dropdown::CheckIndex(int index, int count, const char* operation) const {
    if (index < 0 || index >= count)
        throw std::out_of_range(std::string("Dropdown::") + operation + ": position " + std::to_string(index) +
                                " outside 0.." + std::to_string(count - 1) + "; check options().size()");
}

} // namespace Engine::UI
