#pragma once

#include "platform/runtime/Enum.h"
#include "platform/runtime/JsonFwd.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::UI {

enum class HorizontalAlignment { Left, Center, Right, Justified };
HALVO_ENUM(HorizontalAlignment, Left, Center, Right, Justified)
enum class VerticalAlignment { Top, Middle, Bottom };
HALVO_ENUM(VerticalAlignment, Top, Middle, Bottom)
// What a line longer than the rect's width does: breaks before the word that leaves it, or runs on.
enum class HorizontalWrapMode { Wrap, Overflow };
HALVO_ENUM(HorizontalWrapMode, Wrap, Overflow)

// Stored by number; a number no member has is refused.
void WriteJsonValue(Runtime::Json& out, const HorizontalAlignment& value);
bool ReadJsonValue(const Runtime::Json& in, HorizontalAlignment& value, std::string& error);
void WriteJsonValue(Runtime::Json& out, const VerticalAlignment& value);
bool ReadJsonValue(const Runtime::Json& in, VerticalAlignment& value, std::string& error);
void WriteJsonValue(Runtime::Json& out, const HorizontalWrapMode& value);
bool ReadJsonValue(const Runtime::Json& in, HorizontalWrapMode& value, std::string& error);

// A text label. The string is kept as written, tags included; Runs() is what a renderer draws.
class Text : public Graphic {
public:
    Text() = default;

    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // Null: the window's default face.
    const std::shared_ptr<Font>& font() const { return _font; }
    void SetFont(std::shared_ptr<Font> font) { _font = std::move(font); }
    float fontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    HorizontalAlignment horizontalAlignment() const { return _horizontal; }
    VerticalAlignment verticalAlignment() const { return _vertical; }
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
        _horizontal = horizontal;
        _vertical = vertical;
    }
    HorizontalWrapMode horizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { _horizontalOverflow = mode; }
    // Extra space between characters, in the engine's units of 1/100 em.
    float characterSpacing() const { return _characterSpacing; }
    void SetCharacterSpacing(float spacing) { _characterSpacing = spacing; }
    bool richText() const { return _richText; }
    void SetRichText(bool value) { _richText = value; }

    // The text in runs of one style, starting from the label's colour and size; without rich text one run
    // holding the whole string (none for an empty string).
    std::vector<TextRun> Runs() const;

    // Files give the graphic's colour and hit switch too.
    HALVO_FIELDS_DERIVED(Text, Graphic, HALVO_FIELD(_text, "text"), HALVO_FIELD(_font, "font"),
                         HALVO_FIELD(_fontSize, "fontSize"), HALVO_FIELD(_horizontal, "horizontalAlignment"),
                         HALVO_FIELD(_vertical, "verticalAlignment"),
                         HALVO_FIELD(_horizontalOverflow, "horizontalOverflow"),
                         HALVO_FIELD(_characterSpacing, "characterSpacing"), HALVO_FIELD(_richText, "richText"))

private:
    std::string _text;
    std::shared_ptr<Font> _font;
    float _fontSize = 36.0f;
    HorizontalAlignment _horizontal = HorizontalAlignment::Left;
    VerticalAlignment _vertical = VerticalAlignment::Top;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    float _characterSpacing = 0.0f;
    bool _richText = true;
};

} // namespace Engine::UI
