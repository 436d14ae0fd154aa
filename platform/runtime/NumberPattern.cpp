/*
 * Formats a number in two passes over one section of the pattern. FormatNumberPattern splits the
 * pattern and picks a section by sign, then Analyse counts its placeholders so that the digits can
 * be scaled and rounded before any output. Writer then walks the same section again and fills the
 * placeholders in. Both passes must agree on what is a literal, or the counted positions no longer
 * match the written ones.
 */
#include "platform/runtime/NumberPattern.h"

#include <algorithm>
#include <array>
#include <climits>

namespace Runtime {
namespace {

// Index just past a quoted run or an escape starting at `i`, else i + 1.
std::size_t SkipLiteral(std::string_view text, std::size_t i) {
    const char c = text[i];
    if (c == '\'' || c == '"') {
        // A quote that is never closed makes the rest of the text literal.
        const auto close = text.find(c, i + 1);
        return close == std::string_view::npos ? text.size() : close + 1;
    }
    if (c == '\\')
        return std::min(i + 2, text.size());
    return i + 1;
}

// The sections are views into the pattern, which must outlive them.
struct Sections {
    std::array<std::string_view, 3> text;
    int count = 0;

    // The section for positive (0), negative (1) or zero (2) numbers; section 0 stands in for a missing or empty one.
    int Pick(int wanted) const { return wanted < count && !text[wanted].empty() ? wanted : 0; }
};

// Quoted and escaped semicolons do not split. The first loop takes at most two sections and the
// second cuts the remainder at its next ';', so "a;b;c;d" gives a, b and c, and the rest is
// ignored.
Sections SplitSections(std::string_view pattern) {
    Sections sections;
    std::size_t start = 0;
    for (std::size_t i = 0; i < pattern.size() && sections.count < 2;) {
        if (pattern[i] == ';') {
            sections.text[sections.count++] = pattern.substr(start, i - start);
            start = ++i;
        } else {
            i = SkipLiteral(pattern, i);
        }
    }
    auto last = pattern.substr(start);
    for (std::size_t i = 0; i < last.size(); i = SkipLiteral(last, i))
        if (last[i] == ';') {
            last = last.substr(0, i);
            break;
        }
    sections.text[sections.count++] = last;
    return sections;
}

struct Layout {
    int placeholders = 0;    // '#' and '0'
    int decimalPos = -1;     // placeholders before the decimal mark
    int firstZero = INT_MAX; // index of the first '0' placeholder
    int lastZero = 0;        // index just past the last '0' placeholder
    bool groups = false;
    int scaleAdjust = 0; // powers of ten: +2 per '%', -3 per scaling ','
};

// For "#,##0.00" this gives six placeholders, decimalPos 4, firstZero 3, lastZero 6 and groups
// set.
Layout Analyse(std::string_view section) {
    Layout layout;
    int commaPos = -1;
    int commaRun = 0;
    for (std::size_t i = 0; i < section.size(); i = SkipLiteral(section, i)) {
        switch (section[i]) {
        case '0':
            layout.firstZero = std::min(layout.firstZero, layout.placeholders);
            layout.lastZero = ++layout.placeholders;
            break;
        case '#':
            ++layout.placeholders;
            break;
        case '.':
            if (layout.decimalPos < 0)
                layout.decimalPos = layout.placeholders;
            break;
        case ',':
            // A comma ahead of the first placeholder or after the decimal mark has no effect.
            if (layout.placeholders > 0 && layout.decimalPos < 0) {
                if (commaPos == layout.placeholders) {
                    ++commaRun;
                    break;
                }
                // A placeholder has followed the earlier comma, so that one was for grouping; only
                // the latest run can still turn out to be for scaling.
                if (commaPos >= 0)
                    layout.groups = true;
                commaPos = layout.placeholders;
                commaRun = 1;
            }
            break;
        case '%':
            layout.scaleAdjust += 2;
            break;
        default:
            break;
        }
    }
    if (layout.decimalPos < 0)
        layout.decimalPos = layout.placeholders;
    // A run that ends right at the mark scales: "0,," gives -6, so millions show as units.
    // "#,##0," both groups and divides by 1000.
    if (commaPos == layout.decimalPos)
        layout.scaleAdjust -= 3 * commaRun;
    else if (commaPos >= 0)
        layout.groups = true;
    return layout;
}

class Writer {
public:
    Writer(const NumberDigits& number, const Layout& layout, const Culture& culture)
        : _layout(layout)
        , _culture(culture) {
        // Below one, _whole stays empty, so "#.##" writes 0.5 without a leading zero unless a '0'
        // placeholder pads it.
        if (number.scale > 0)
            _whole = number.IntegerPart();
        const int minWhole = layout.firstZero < layout.decimalPos ? layout.decimalPos - layout.firstZero : 0;
        if (static_cast<int>(_whole.size()) < minWhole)
            _whole.insert(0, minWhole - _whole.size(), '0');
        _fractionZeros = std::max(0, layout.lastZero - layout.decimalPos);
        _fractionShown = std::max(0L, static_cast<long>(number.digits.size()) - number.scale);
        // PutFractionDigit reads up to the larger of the two counts, so that many digits are
        // requested.
        _fraction = number.Fraction(std::max(_fractionZeros, static_cast<int>(_fractionShown)));
    }

    // Moves the finished text out, so a Writer is good for one call.
    std::string Write(std::string_view section) {
        for (std::size_t i = 0; i < section.size();) {
            const char c = section[i];
            if (c == '\'' || c == '"') {
                const auto close = std::min(section.find(c, i + 1), section.size());
                _out.append(section.substr(i + 1, close - i - 1));
                i = close + 1;
            } else if (c == '\\') {
                if (i + 1 < section.size())
                    _out.push_back(section[i + 1]);
                i += 2;
            } else {
                Put(c);
                ++i;
            }
        }
        return std::move(_out);
    }

private:
    void Put(char c) {
        switch (c) {
        case '0':
        case '#':
            // Placeholders count down to the units: with decimalPos 4 they stand for positions 4,
            // 3, 2 and 1.
            _inFraction ? PutFractionDigit() : PutWholeDigits(_layout.decimalPos - _wholeSeen++);
            break;
        case '.':
            if (_inFraction)
                break;
            // No placeholder came before the mark, so the whole digits are written now: ".00"
            // turns 12.5 into "12.50".
            if (!_wholeStarted)
                PutWholeDigits(1);
            _inFraction = true;
            // The mark is left out when no fraction digit follows, so "0.##" writes 5 as "5".
            if (_fractionZeros > 0 || _fractionShown > 0)
                _out += _culture.decimalMark;
            break;
        case ',':
            break;
        case '%':
            _out += _culture.percentSymbol;
            break;
        default:
            _out.push_back(c);
            break;
        }
    }

    // Writes the whole-number digit at `position` (1 = units); the first call also writes every digit above it.
    void PutWholeDigits(int position) {
        const int size = static_cast<int>(_whole.size());
        // A number may have more digits than the pattern has placeholders. With "#,##0" and
        // 1234567, the first call has position 4 and writes "1,234,", and the later ones add 5, 6
        // and 7.
        const int from = _wholeStarted ? position : std::max(size, position);
        _wholeStarted = true;
        for (int p = from; p >= position; --p) {
            // No digit here, not even a padding zero, so neither a digit nor a separator is
            // written.
            if (p > size)
                continue;
            _out.push_back(_whole[size - p]);
            if (_layout.groups && p > 1 && (p - 1) % 3 == 0)
                _out += _culture.groupSeparator;
        }
    }

    void PutFractionDigit() {
        const int k = _fractionSeen++;
        // A '#' past the last digit writes nothing, while a '0' still does: "0.0##" shows 1.25 as
        // "1.25".
        if (k < _fractionShown || k < _fractionZeros)
            _out.push_back(_fraction[k]);
    }

    // Held by reference: the layout and culture must outlive the Writer.
    const Layout& _layout;
    const Culture& _culture;
    std::string _whole;
    std::string _fraction;
    int _fractionZeros = 0;
    long _fractionShown = 0;
    int _wholeSeen = 0;
    int _fractionSeen = 0;
    bool _wholeStarted = false;
    bool _inFraction = false;
    std::string _out;
};

} // namespace

std::string FormatNumberPattern(NumberDigits number, std::string_view pattern, const Culture& culture) {
    const Sections sections = SplitSections(pattern);
    // Zero is tested first, so the sign of a negative zero does not matter.
    int section = sections.Pick(number.IsZero() ? 2 : number.negative ? 1 : 0);
    Layout layout = Analyse(sections.text[section]);
    if (!number.IsZero()) {
        number.scale += layout.scaleAdjust;
        // Keeps the whole digits plus one per fraction placeholder: 12.345 with "0.0" has scale 2
        // and keeps 2 + 2 - 1 = 3 digits. Scaling comes first, since it moves the digit where
        // rounding happens.
        number.RoundTo(number.scale + layout.placeholders - layout.decimalPos);
        // A small number can round to zero and then belongs to the zero section: 0.001 with
        // "0.0;-0.0;none" gives "none". The layout is rebuilt because Writer needs the one for the
        // section it walks.
        if (number.IsZero() && sections.Pick(2) != section) {
            section = sections.Pick(2);
            layout = Analyse(sections.text[section]);
        }
    }
    std::string text = Writer(number, layout, culture).Write(sections.text[section]);
    // The negative section brings its own marks, so the sign is added only when section 0 stands
    // in: -5 gives "(5)" with "0;(0)" but "-5" with "0".
    if (number.negative && section == 0 && !number.IsZero())
        text.insert(0, culture.negativeSign);
    return text;
}

} // namespace Runtime
