/*
 * Splits a label's string into styled runs, through the rich text parser or as one plain run, and
 * defines the enums' JSON functions.
 */
#include "platform/ui/Text.h"

#include "platform/runtime/EnumJson.h"

namespace Engine::UI {

HALVO_ENUM_JSON_BY_NUMBER_DEFINITIONS(HorizontalAlignment)
HALVO_ENUM_JSON_BY_NUMBER_DEFINITIONS(VerticalAlignment)
HALVO_ENUM_JSON_BY_NUMBER_DEFINITIONS(HorizontalWrapMode)

std::vector<TextRun> Text::Runs() const {
    if (_richText)
        return ParseRichText(_text, color(), _fontSize);
    if (_text.empty())
        return {};
    return {TextRun{_text, color(), _fontSize, -1}};
}

} // namespace Engine::UI
