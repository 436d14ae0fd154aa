/*
 * Splits tagged text into styled runs in one left-to-right scan. ParseRichText pairs a '<' with
 * its '>' and hands the Parser first the text before it, then the tag body. The Parser keeps a
 * stack of styles beside a list of open tags: an opening tag pushes a style, a closing tag goes
 * back to the one before, and text takes the style on top. A body the Parser refuses is passed in
 * again as plain text, so unknown markup shows as written.
 */
#include "platform/ui/RichText.h"

#include <charconv>
#include <optional>

namespace Engine::UI {

namespace {

struct Style {
    Color color;
    float size;
};

// The whole text must be one number: "12" passes, while "12px", " 12" and an empty text give no
// value.
std::optional<float> ParseNumber(std::string_view text) {
    float value = 0.0f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// Reads up to the first space, so "3 tint=1" gives 3. A negative index is refused because a run
// with one counts as text.
std::optional<int> ParseSpriteIndex(std::string_view body) {
    std::string_view digits = body.substr(0, body.find(' '));
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty() || value < 0)
        return std::nullopt;
    return value;
}

class Parser {
public:
    Parser(Color color, float size)
        : _styles{{color, size}} {}

    // Applies the tag's effect; false when it is not a tag this parser knows, so it stays text.
    bool ApplyTag(std::string_view body) {
        if (body.starts_with("sprite=")) {
            auto index = ParseSpriteIndex(body.substr(7));
            if (!index)
                return false;
            _runs.push_back({"", Current().color, Current().size, *index});
            return true;
        }
        if (body.starts_with("size=")) {
            std::string_view value = body.substr(5);
            bool percent = value.ends_with('%');
            auto number = ParseNumber(percent ? value.substr(0, value.size() - 1) : value);
            if (!number)
                return false;
            // A percentage scales the size in force, so nesting multiplies: from 20, a 50% tag
            // gives 10 and another inside it 5.
            _styles.push_back({Current().color, percent ? Current().size * *number / 100.0f : *number});
            _open.push_back(Tag::Size);
            return true;
        }
        if (body.starts_with("color=")) {
            auto color = Color::FromHex(body.substr(6));
            if (!color)
                return false;
            _styles.push_back({*color, Current().size});
            _open.push_back(Tag::Color);
            return true;
        }
        if (body == "/size")
            return Close(Tag::Size);
        if (body == "/color")
            return Close(Tag::Color);
        return false;
    }

    void AppendText(std::string_view text) {
        if (text.empty())
            return;
        // Text refused as a tag joins the plain text before it here, instead of splitting the run.
        if (!_runs.empty() && !_runs.back().isSprite() && _runs.back().color == Current().color &&
            _runs.back().size == Current().size) {
            _runs.back().text.append(text);
            return;
        }
        _runs.push_back({std::string(text), Current().color, Current().size, -1});
    }

    std::vector<TextRun> Take() { return std::move(_runs); }

private:
    enum class Tag { Size, Color };

    const Style& Current() const { return _styles.back(); }

    // Closes the innermost open tag of that kind, with what was opened inside it.
    bool Close(Tag tag) {
        // With size and then color open, closing size matches at i = 0 and drops both, leaving the
        // base style; a later color close finds nothing and stays text.
        for (std::size_t i = _open.size(); i-- > 0;) {
            if (_open[i] != tag)
                continue;
            _open.resize(i);
            _styles.resize(i + 1);
            return true;
        }
        return false;
    }

    // Holds one entry more than _open: the base style at 0 and the style opened by _open[i] at i +
    // 1, so Current() has an entry to return.
    std::vector<Style> _styles;
    std::vector<Tag> _open;
    std::vector<TextRun> _runs;
};

} // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color color, float size) {
    Parser parser(color, size);
    std::size_t plainStart = 0;
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        std::size_t end = text.find('>', at);
        if (end == std::string_view::npos)
            break;
        std::size_t nested = text.find('<', at + 1);
        if (nested < end) { // "a < b <color=...>": the first '<' is text
            at = nested;
            continue;
        }
        std::string_view body = text.substr(at + 1, end - at - 1);
        // The text before the tag goes in first, while the style it was written in is still on
        // top.
        parser.AppendText(text.substr(plainStart, at - plainStart));
        if (!parser.ApplyTag(body))
            parser.AppendText(text.substr(at, end + 1 - at)); // not a tag: it stays text, '<' and all
        plainStart = end + 1;
        at = end + 1;
    }
    parser.AppendText(text.substr(plainStart));
    return parser.Take();
}

} // namespace Engine::UI
