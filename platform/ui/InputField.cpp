/*
 * Keeps a text field's content within its content type and character limit. SetText,
 * SetTextWithoutNotify and Type all meet in Set, which filters the whole text, stores it, updates
 * the shown component and then notifies if asked. Awake filters too, but bypasses Set so that the
 * component is written even when the text is unchanged.
 */
#include "platform/ui/InputField.h"

#include "platform/runtime/EnumJson.h"
#include "platform/ui/Text.h"

namespace Engine::UI {

namespace {
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLatinLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
} // namespace

HALVO_ENUM_JSON_BY_NUMBER_DEFINITIONS(ContentType)

void InputField::Awake() {
    _text = Filtered(_text);
    if (Text* shown = _textComponent.Get())
        shown->SetText(_text);
}

void InputField::SetText(std::string_view text) {
    Set(text, true);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    Set(text, false);
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = text;
    if (text)
        text->SetText(_text);
}

void InputField::ActivateInputField() {
    if (IsActive() && IsInteractable())
        _focused = true;
}

void InputField::Type(std::string_view characters) {
    ActivateInputField();
    if (!_focused)
        return;
    // The old text is filtered again with the new, so the limit and the sign and separator rules
    // apply to the whole.
    Set(_text + std::string(characters), true);
}

void InputField::EndEdit() {
    if (!_focused)
        return;
    // Cleared before the event, so a listener that calls EndEdit again does not raise it twice.
    _focused = false;
    _onEndEdit.Invoke(_text);
}

std::string InputField::Filtered(std::string_view text) const {
    std::string kept;
    int count = 0;
    for (std::size_t i = 0; i < text.size();) {
        // One character: a lead byte and its continuation bytes.
        std::size_t length = 1;
        // Keeps a UTF-8 character whole: a two-byte letter counts once towards the limit and is
        // never cut in half.
        while (i + length < text.size() && IsContinuationByte(text[i + length]))
            ++length;
        if (_characterLimit > 0 && count >= _characterLimit)
            break;
        // Tested against what has been kept, not the raw input: for IntegerNumber "a-5" gives
        // "-5". Multi-byte characters pass only in Standard fields.
        if (length == 1 ? Accepts(kept, text[i]) : _contentType == ContentType::Standard) {
            kept.append(text.substr(i, length));
            ++count;
        }
        i += length;
    }
    return kept;
}

bool InputField::Accepts(std::string_view current, char c) const {
    switch (_contentType) {
    case ContentType::Standard:
        return true;
    case ContentType::Alphanumeric:
        return IsDigit(c) || IsLatinLetter(c);
    case ContentType::IntegerNumber:
        return IsDigit(c) || (c == '-' && current.empty());
    case ContentType::DecimalNumber:
        if (c == '.' || c == ',')
            return current.find_first_of(".,") == std::string_view::npos;
        return IsDigit(c) || (c == '-' && current.empty());
    }
    return false;
}

void InputField::Set(std::string_view text, bool notify) {
    std::string next = Filtered(text);
    // Typing only refused characters ends here, with no event.
    if (next == _text)
        return;
    _text = std::move(next);
    if (Text* shown = _textComponent.Get())
        shown->SetText(_text);
    // Raised last, so listeners already find the new text in the field and its component.
    if (notify)
        _onValueChanged.Invoke(_text);
}

} // namespace Engine::UI
