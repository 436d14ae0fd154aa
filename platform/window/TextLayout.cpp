/*
 * Lays out styled text in two passes: the runs are first cut into measured words, spaces and
 * newlines, which are then placed on lines from left to right. Spaces and the word after them are
 * held back until that word is complete, since only then is it known whether both fit.
 */
#include "platform/window/TextLayout.h"

namespace Engine::Window {

using Engine::UI::TextRun;

namespace {

// Slack for a word that fits exactly, against rounding in the measures.
constexpr float FitSlack = 1e-3f;

struct Atom {
    TextRun run;
    float width = 0.0f;
    bool space = false;
    bool newline = false;
};

// Only ' ' counts as a space, so a tab is part of a word. A sprite is as wide as its size, and an
// empty text run yields nothing.
std::vector<Atom> Atoms(const std::vector<TextRun>& runs, const TextLayout::Measure& measure) {
    std::vector<Atom> atoms;
    for (const TextRun& run : runs) {
        if (run.isSprite()) {
            atoms.push_back({run, run.size});
            continue;
        }
        std::size_t at = 0;
        while (at < run.text.size()) {
            if (run.text[at] == '\n') {
                atoms.push_back({{}, 0.0f, false, true});
                ++at;
                continue;
            }
            const bool space = run.text[at] == ' ';
            std::size_t end = at;
            while (end < run.text.size() && run.text[end] != '\n' && (run.text[end] == ' ') == space)
                ++end;
            TextRun part = run;
            part.text = run.text.substr(at, end - at);
            const float width = measure(part.text, part.size);
            atoms.push_back({std::move(part), width, space});
            at = end;
        }
    }
    return atoms;
}

void Append(TextLayout::Line& line, const TextRun& run) {
    if (!line.empty() && !run.isSprite() && !line.back().isSprite() && line.back().color == run.color &&
        line.back().size == run.size) {
        line.back().text += run.text;
        return;
    }
    line.push_back(run);
}

} // namespace

std::vector<TextLayout::Line> TextLayout::Lines(const std::vector<TextRun>& runs, const Measure& measure,
                                                std::optional<float> wrapWidth) {
    std::vector<Line> lines(1);
    float lineWidth = 0.0f;
    bool lineHasWord = false;
    std::vector<const Atom*> spaces, word;
    float spacesWidth = 0.0f, wordWidth = 0.0f;

    auto placeWord = [&] {
        if (word.empty())
            return;
        // With a width of 50 and letters and spaces 10 wide, "aa bb" takes 50 and stays, while "aa
        // bbb" takes 60 and wraps. A line without a word never wraps, which keeps leading spaces
        // and avoids an empty line before an overlong word.
        if (wrapWidth && lineHasWord && lineWidth + spacesWidth + wordWidth > *wrapWidth + FitSlack) {
            lines.emplace_back();
            lineWidth = 0.0f;
            spaces.clear();
            spacesWidth = 0.0f;
        }
        for (const Atom* atom : spaces)
            Append(lines.back(), atom->run);
        for (const Atom* atom : word)
            Append(lines.back(), atom->run);
        lineWidth += spacesWidth + wordWidth;
        lineHasWord = true;
        spaces.clear();
        word.clear();
        spacesWidth = wordWidth = 0.0f;
    };
    // Leaves lineWidth alone, as it runs only where a line ends.
    auto keepSpaces = [&] {
        for (const Atom* atom : spaces)
            Append(lines.back(), atom->run);
        spaces.clear();
        spacesWidth = 0.0f;
    };

    // The lists above point into this vector, so it is complete before the loop and must not
    // change during it.
    const std::vector<Atom> atoms = Atoms(runs, measure);
    for (const Atom& atom : atoms) {
        if (atom.newline) {
            // The pending word goes first, because placing it also puts down the spaces before it;
            // what keepSpaces then finds are trailing ones.
            placeWord();
            keepSpaces();
            lines.emplace_back();
            lineWidth = 0.0f;
            lineHasWord = false;
        } else if (atom.space) {
            placeWord();
            spaces.push_back(&atom);
            spacesWidth += atom.width;
        } else {
            // The word is not placed yet: the next run may continue it in another style.
            word.push_back(&atom);
            wordWidth += atom.width;
        }
    }
    placeWord();
    keepSpaces();
    return lines;
}

} // namespace Engine::Window
