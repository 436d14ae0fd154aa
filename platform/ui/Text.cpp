#include "platform/ui/Text.h"

namespace Engine::UI {

std::vector<TextRun> Text::Runs() const {
    if (_richText)
        return ParseRichText(_text, color(), _fontSize);
    if (_text.empty())
        return {};
    return {TextRun{_text, color(), _fontSize, -1}};
}

} // namespace Engine::UI
