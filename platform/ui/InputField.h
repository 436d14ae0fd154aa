#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/JsonFwd.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

#include <string>
#include <string_view>

namespace Engine::UI {

class Text;

// Which characters a field accepts. Number fields take an optional leading '-'; the decimal one also one
// separator ('.' or ','), as cultures write it. Numbered as the engine numbers the content types scene files
// store; the engine's others are not supported.
enum class ContentType { Standard = 0, IntegerNumber = 2, DecimalNumber = 3, Alphanumeric = 4 };
HALVO_ENUM(ContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric)

// Stored by number; a number no member has is refused.
void WriteJsonValue(Runtime::Json& out, const ContentType& value);
bool ReadJsonValue(const Runtime::Json& in, ContentType& value, std::string& error);

// A text field. Code sets the text with SetText (filtered by the content type and the character limit, as
// typing is); the player's typing is Type, and leaving the field (EndEdit) raises onEndEdit. The text
// component, when set, shows the text.
class InputField : public Selectable, public IPointerClickHandler {
public:
    InputField() = default;

    const std::string& text() const { return _text; }
    // Raises onValueChanged when the filtered text differs.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    ContentType contentType() const { return _contentType; }
    void SetContentType(ContentType type) { _contentType = type; }
    // In characters (code points); 0 for no limit.
    int characterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit; }
    Text* textComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);

    bool isFocused() const { return _focused; }
    // Focuses the field when it is active and interactable.
    void ActivateInputField();
    // The player types `characters` at the end: each is kept only when the content type and limit allow it.
    // Focuses the field first; nothing when it cannot be focused.
    void Type(std::string_view characters);
    // Leaves the field: raises onEndEdit with the text when it was focused.
    void EndEdit();

    UIEvent<std::string>& onValueChanged() { return _onValueChanged; }
    UIEvent<std::string>& onEndEdit() { return _onEndEdit; }

    // A tap focuses the field.
    void OnPointerClick(PointerEventData& /*data*/) override { ActivateInputField(); }

    HALVO_FIELDS_DERIVED(InputField, Selectable, HALVO_FIELD(_textComponent, "textComponent"),
                         HALVO_FIELD(_text, "text"), HALVO_FIELD(_characterLimit, "characterLimit"),
                         HALVO_FIELD(_contentType, "contentType"), HALVO_FIELD(_onValueChanged, "onValueChanged"),
                         HALVO_FIELD(_onEndEdit, "onEndEdit"))

protected:
    // A field read from a file keeps of its text what its content type and limit accept, and shows it, without
    // notifying.
    void Awake() override;

private:
    std::string Filtered(std::string_view text) const;
    bool Accepts(std::string_view current, char c) const;
    void Set(std::string_view text, bool notify);

    std::string _text;
    ContentType _contentType = ContentType::Standard;
    int _characterLimit = 0;
    bool _focused = false;
    Engine::ObjectRef<Text> _textComponent;
    UIEvent<std::string> _onValueChanged;
    UIEvent<std::string> _onEndEdit;
};

} // namespace Engine::UI
