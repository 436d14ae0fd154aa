#pragma once

#include "platform/ui/RichText.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Window {

// Breaks a label's runs into lines: at every '\n' and, with a wrap width, before a word that would run past it.
// A word (letters between spaces, across runs of different styles) is never cut: one wider than the line gets a
// line of its own. The spaces at a wrap are dropped; the others are kept. An inline sprite is a square of its size
// that belongs to the word around it.
class TextLayout {
public:
    // The width of a text drawn at a size, in the label's units.
    using Measure = std::function<float(const std::string& text, float size)>;
    using Line = std::vector<Engine::UI::TextRun>;

    // Each line's runs, neighbours of one style merged; one empty line for no runs.
    static std::vector<Line> Lines(const std::vector<Engine::UI::TextRun>& runs, const Measure& measure,
                                   std::optional<float> wrapWidth);
};

} // namespace Engine::Window
