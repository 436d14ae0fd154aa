#pragma once

#include "platform/engine/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {

// A stretch of text drawn in one style, or one inline sprite (spriteIndex >= 0, empty text).
struct TextRun {
    std::string text;
    Color color = Color::white();
    float size = 0.0f;
    int spriteIndex = -1;

    bool isSprite() const { return spriteIndex >= 0; }
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits rich text into runs. Understood tags: <sprite=N ...> (an inline sprite; what follows N up to '>' is
// ignored), <size=N> or <size=N%> (percent of the current size) closed by </size>, and <color=#RRGGBB> or
// <color=#RRGGBBAA> closed by </color>. Tags nest. Anything else, a closing tag with nothing open included,
// stays text, as does a '<' without a '>'. Neighbouring text of one style forms one run.
std::vector<TextRun> ParseRichText(std::string_view text, Color color, float size);

} // namespace Engine::UI
