/*
 * Turns dates into text and text into dates by way of one token list. Both entry points first
 * compile the pattern into tokens, each a field letter with its repeat count or a piece of literal
 * text. Format walks the tokens and appends the text of each. Parse walks them over the input,
 * gathers the numbers in a Fields record and calls Build only when the whole text is used up.
 * Build settles the hour, then the date, then checks ranges and the day name. A bad pattern
 * throws, while text that does not fit gives an empty optional.
 */
#include "platform/runtime/DateTimePattern.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <vector>

namespace Runtime {
namespace {

// Sunday must stay at index 0: AppendField indexes this table with DateTime's DayOfWeek, and Build
// compares a parsed index with the same number.
constexpr std::array<std::string_view, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 7> DayAbbreviations = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// January sits at index 0, so formatting looks up Month() - 1 and parsing adds 1 to the index it
// finds.
constexpr std::array<std::string_view, 12> MonthNames = {"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 12> MonthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A specifier letter with its repeat count, or literal text (field 0).
struct Token {
    char field = 0;
    // Zero for literals, at least 1 for fields.
    int count = 0;
    std::string literal;
    bool dot = false; // an unquoted '.', which parsing may skip together with a following absent F fraction
};

[[noreturn]] void BadPattern(std::string_view pattern, std::string_view why) {
    throw std::invalid_argument("DateTime pattern \"" + std::string(pattern) + "\": " + std::string(why));
}

struct StandardFormat {
    char letter;
    std::string_view pattern;
};

// These patterns all have more than one character, so CompileCustom can take them as they stand.
// The quotes matter: the M of a bare GMT would compile as a month field.
constexpr StandardFormat StandardFormats[] = {
    {'d', "MM/dd/yyyy"},
    {'D', "dddd, dd MMMM yyyy"},
    {'f', "dddd, dd MMMM yyyy HH:mm"},
    {'F', "dddd, dd MMMM yyyy HH:mm:ss"},
    {'g', "MM/dd/yyyy HH:mm"},
    {'G', "MM/dd/yyyy HH:mm:ss"},
    {'M', "MMMM dd"},
    {'m', "MMMM dd"},
    {'R', "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'"},
    {'r', "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'"},
    {'s', "yyyy'-'MM'-'dd'T'HH':'mm':'ss"},
    {'t', "HH:mm"},
    {'T', "HH:mm:ss"},
    {'u', "yyyy'-'MM'-'dd HH':'mm':'ss'Z'"},
    {'Y', "yyyy MMMM"},
    {'y', "yyyy MMMM"},
};

// Expects exactly one character. The letter's case counts, since d and D name different formats.
// BadPattern never returns, so nothing follows the loop.
std::string_view Standard(std::string_view pattern) {
    for (const StandardFormat& format : StandardFormats)
        if (format.letter == pattern[0])
            return format.pattern;
    BadPattern(pattern, "a one-letter pattern is a standard format and this one is unknown or unsupported; write %" +
                            std::string(pattern) + " for a lone custom specifier");
}

// pos must lie inside the pattern. The result is then at least 1, which keeps the loop in
// CompileCustom moving; "yyyy-MM" gives 4 at position 0.
int RepeatCount(std::string_view pattern, std::size_t pos) {
    std::size_t end = pos;
    while (end < pattern.size() && pattern[end] == pattern[pos])
        ++end;
    return static_cast<int>(end - pos);
}

// Reads the quoted literal at pos into out; returns the characters consumed, quotes included.
std::size_t Quoted(std::string_view pattern, std::size_t pos, std::string& out) {
    char quote = pattern[pos];
    std::size_t i = pos + 1;
    while (i < pattern.size()) {
        char ch = pattern[i++];
        // i is already past the closing quote, so 'GMT' returns 5 while out grows by 3. The other
        // kind of quote is ordinary text here.
        if (ch == quote)
            return i - pos;
        // A backslash takes the next character as it is, even the quote: 'o\'clock' yields
        // o'clock. With nothing left to take, the literal counts as unclosed.
        if (ch == '\\') {
            if (i == pattern.size())
                break;
            ch = pattern[i++];
        }
        out += ch;
    }
    BadPattern(pattern, std::string("the quote ") + quote + " is never closed");
}

// Appends to the caller's list so that the '%' case can call this again for a single character.
// Each branch either moves i past what it used or throws.
void CompileCustom(std::string_view pattern, std::vector<Token>& tokens) {
    for (std::size_t i = 0; i < pattern.size();) {
        char ch = pattern[i];
        switch (ch) {
        case 'd':
        case 'f':
        case 'F':
        case 'h':
        case 'H':
        case 'm':
        case 'M':
        case 's':
        case 't':
        case 'y': {
            int count = RepeatCount(pattern, i);
            // The scaling loops in AppendFraction and Reader::Fraction work with seven fraction
            // digits and rely on this limit.
            if ((ch == 'f' || ch == 'F') && count > 7)
                BadPattern(pattern, std::string("at most 7 '") + ch + "'");
            tokens.push_back({ch, count, {}, false});
            i += count;
            break;
        }
        case 'g':
        case 'z':
        case 'K':
            // BadPattern does not return, so control cannot run on into the quote case below.
            BadPattern(pattern, std::string("'") + ch + "' (era or zone) is not supported; quote it for literal text");
        case '\'':
        case '"': {
            Token literal;
            i += Quoted(pattern, i, literal.literal);
            tokens.push_back(std::move(literal));
            break;
        }
        case '\\':
            if (i + 1 == pattern.size())
                BadPattern(pattern, "a backslash ends the pattern; escape it as \\\\");
            tokens.push_back({0, 0, std::string(1, pattern[i + 1]), false});
            i += 2;
            break;
        case '%':
            if (i + 1 == pattern.size() || pattern[i + 1] == '%')
                BadPattern(pattern, "'%' must be followed by one specifier, as in %d");
            // Passing one character makes "%dd" two separate d fields instead of one dd. Calling
            // CompileCustom directly also bypasses the standard formats, so "%d" is the day number
            // and not the short date.
            CompileCustom(pattern.substr(i + 1, 1), tokens);
            i += 2;
            break;
        default:
            // Only this branch sets dot, so a quoted or escaped '.' stays mandatory when parsing.
            tokens.push_back({0, 0, std::string(1, ch), ch == '.'});
            ++i;
        }
    }
}

std::vector<Token> Compile(std::string_view pattern) {
    if (pattern.empty())
        BadPattern(pattern, "empty");
    std::vector<Token> tokens;
    // The length alone decides: a single "-" is looked up as a standard format too, and throws.
    CompileCustom(pattern.size() == 1 ? Standard(pattern) : pattern, tokens);
    return tokens;
}

std::string Digits(long long value, int minDigits) {
    char buffer[32];
    // The * takes minDigits as a zero-padded minimum width: 7 with 2 gives "07", while 2024 with 1
    // stays "2024".
    std::snprintf(buffer, sizeof buffer, "%0*lld", minDigits, value);
    return buffer;
}

// Cuts instead of rounding, as each division drops the last digit. With 1200000 ticks past the
// second and a count of 3, four divisions leave 120; trimming turns that into "12".
void AppendFraction(std::string& out, int64_t ticks, int count, bool trim) {
    int64_t fraction = ticks % TimeSpan::TicksPerSecond;
    for (int i = count; i < 7; ++i)
        fraction /= 10;
    int digits = count;
    // digits shrinks along with fraction so that leading zeros survive: 500000 ticks under FFF
    // become 050 and then "05".
    while (trim && digits > 0 && fraction % 10 == 0) {
        fraction /= 10;
        --digits;
    }
    if (digits > 0)
        out += Digits(fraction, digits);
    else if (!out.empty() && out.back() == '.')
        out.pop_back(); // nothing to show after the decimal point: drop it too
}

void AppendField(std::string& out, const DateTime& value, const Token& token) {
    int count = token.count;
    // Longer runs of h, H, m and s act like two letters, so HHH prints the same as HH.
    int capped = std::min(count, 2);
    switch (token.field) {
    case 'd':
        if (count <= 2)
            out += Digits(value.Day(), count);
        else
            out += (count == 3 ? DayAbbreviations : DayNames)[static_cast<int>(value.DayOfWeek())];
        break;
    case 'M':
        if (count <= 2)
            out += Digits(value.Month(), count);
        else
            out += (count == 3 ? MonthAbbreviations : MonthNames)[value.Month() - 1];
        break;
    case 'y':
        // For 2005, y gives "5", yy gives "05" and yyyyy gives "02005".
        out += count <= 2 ? Digits(value.Year() % 100, count) : Digits(value.Year(), count);
        break;
    case 'h':
        // Hours 0 and 12 both print as 12, and 13 prints as 1.
        out += Digits(value.Hour() % 12 == 0 ? 12 : value.Hour() % 12, capped);
        break;
    case 'H':
        out += Digits(value.Hour(), capped);
        break;
    case 'm':
        out += Digits(value.Minute(), capped);
        break;
    case 's':
        out += Digits(value.Second(), capped);
        break;
    case 't':
        out += std::string_view(value.Hour() < 12 ? "AM" : "PM").substr(0, count == 1 ? 1 : 2);
        break;
    case 'f':
    case 'F':
        AppendFraction(out, value.Ticks(), count, token.field == 'F');
        break;
    }
}

// Parsed fields; -1 while unset. A field met twice must carry the same value.
struct Fields {
    int year = -1, month = -1, day = -1, hour = -1, minute = -1, second = -1;
    int dayOfWeek = -1;
    int pm = -1;
    int64_t fraction = -1;
    bool twoDigitYear = false;
    bool hour12 = false;
};

// Parsed values are never negative, so -1 can mark an empty slot. A clash such as "05 06" under
// "dd dd" returns false, and Parse gives up.
template <typename T> bool Set(T& slot, T value) {
    if (slot != -1 && slot != value)
        return false;
    slot = value;
    return true;
}

char Lower(char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// A cursor over the input. _pos must not pass the end of _text, as substr and the subtraction in
// MatchesNoCase depend on it. Number may have moved the cursor before it fails, so a failed
// numeric field cannot simply be tried again.
class Reader {
public:
    explicit Reader(std::string_view text)
        : _text(text) {}
    bool AtEnd() const { return _pos == _text.size(); }

    // Leaves the position alone on a mismatch; Parse needs that when it skips an absent '.' and
    // goes on with the next token.
    bool Literal(std::string_view literal) {
        if (_text.substr(_pos, literal.size()) != literal)
            return false;
        _pos += literal.size();
        return true;
    }

    // minDigits..maxDigits ASCII digits. A value past int's range fails: a pattern may repeat a letter any number
    // of times, and a wrapped value could pass as a valid year.
    bool Number(int minDigits, int maxDigits, int& value) {
        int digits = 0;
        value = 0;
        while (digits < maxDigits && _pos < _text.size() && _text[_pos] >= '0' && _text[_pos] <= '9') {
            const int digit = _text[_pos++] - '0';
            // Tests before multiplying, because signed overflow is undefined. With a 32-bit int,
            // 214748364 may still take a 7 but not an 8.
            if (value > (std::numeric_limits<int>::max() - digit) / 10)
                return false;
            value = value * 10 + digit;
            ++digits;
        }
        return digits >= minDigits;
    }

    // Up to `count` digits as ticks of a second; `digits` tells how many were read.
    int64_t Fraction(int count, int& digits) {
        std::size_t start = _pos;
        int value = 0;
        // The result can be ignored: no minimum is asked for, and at most 7 digits fit in an int.
        Number(0, count, value);
        digits = static_cast<int>(_pos - start);
        int64_t ticks = value;
        // Scales to seven places, so "25" becomes 2500000 ticks, a quarter of a second.
        for (int i = digits; i < 7; ++i)
            ticks *= 10;
        return ticks;
    }

    // The index of the longest name matching here without case, or -1.
    template <std::size_t N> int Name(const std::array<std::string_view, N>& names) {
        int best = -1;
        std::size_t bestSize = 0;
        for (std::size_t i = 0; i < N; ++i)
            if (names[i].size() > bestSize && MatchesNoCase(names[i])) {
                best = static_cast<int>(i);
                bestSize = names[i].size();
            }
        // Without a match bestSize is 0 and the cursor stays put.
        _pos += bestSize;
        return best;
    }

private:
    bool MatchesNoCase(std::string_view name) const {
        // Checking the remaining length first keeps the indexing below in bounds.
        if (_text.size() - _pos < name.size())
            return false;
        for (std::size_t i = 0; i < name.size(); ++i)
            if (Lower(_text[_pos + i]) != Lower(name[i]))
                return false;
        return true;
    }

    std::string_view _text;
    std::size_t _pos = 0;
};

// Stores what one token asks for but checks no calendar range: 13 passes for MM here and is turned
// down in Build. The && order keeps a failed read out of its slot.
bool ReadField(Reader& reader, const Token& token, Fields& fields) {
    int count = token.count;
    int width = count < 2 ? 1 : 2; // one or two digits, or exactly two
    int value = 0;
    switch (token.field) {
    case 'y':
        fields.twoDigitYear = count <= 2;
        // From three letters on, the digit count must match exactly: yyyy takes 2024 but not 24.
        return reader.Number(count <= 2 ? width : count, count <= 2 ? 2 : count, value) && Set(fields.year, value);
    case 'M':
        if (count <= 2)
            return reader.Number(width, 2, value) && Set(fields.month, value);
        value = count == 3 ? reader.Name(MonthAbbreviations) : reader.Name(MonthNames);
        return value >= 0 && Set(fields.month, value + 1);
    case 'd':
        if (count <= 2)
            return reader.Number(width, 2, value) && Set(fields.day, value);
        value = count == 3 ? reader.Name(DayAbbreviations) : reader.Name(DayNames);
        // A day name does not choose a date; Build only compares it with the finished one.
        return value >= 0 && Set(fields.dayOfWeek, value);
    case 'h':
        fields.hour12 = true;
        return reader.Number(width, 2, value) && Set(fields.hour, value);
    case 'H':
        return reader.Number(width, 2, value) && Set(fields.hour, value);
    case 'm':
        return reader.Number(width, 2, value) && Set(fields.minute, value);
    case 's':
        return reader.Number(width, 2, value) && Set(fields.second, value);
    case 'f':
    case 'F': {
        int64_t ticks = reader.Fraction(count, value);
        // f needs all its digits, while F takes fewer or none: "5" satisfies FFF but not fff.
        return (token.field == 'F' || value == count) && Set(fields.fraction, ticks);
    }
    case 't': {
        constexpr std::array<std::string_view, 2> Marks = {"AM", "PM"};
        constexpr std::array<std::string_view, 2> ShortMarks = {"A", "P"};
        value = reader.Name(count == 1 ? ShortMarks : Marks);
        return value >= 0 && Set(fields.pm, value);
    }
    }
    return false;
}

// Applies AM/PM to the hour; false when they contradict.
bool ResolveHour(Fields& fields) {
    if (fields.hour == -1)
        fields.hour = 0;
    // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. Without a mark the hour counts as
    // morning, so a bare 12 also becomes 0.
    if (fields.hour12) {
        if (fields.hour > 12)
            return false;
        if (fields.pm == 1)
            fields.hour = fields.hour == 12 ? 12 : fields.hour + 12;
        else if (fields.hour == 12)
            fields.hour = 0;
        return true;
    }
    // A 24-hour value already tells the half of the day, so a mark may only confirm it: 15 with PM
    // passes, 15 with AM fails.
    return fields.pm == -1 || (fields.pm == 1) == (fields.hour >= 12);
}

// Fills missing date parts as the managed runtime does: no day or month and no year means today.
void ResolveDate(Fields& fields) {
    // Runs before a missing year is filled in, so only a parsed one is shifted: 29 gives 2029 and
    // 30 gives 1930.
    if (fields.twoDigitYear && fields.year >= 0 && fields.year < 100)
        fields.year += fields.year > 29 ? 1900 : 2000;
    if (fields.month == -1 || fields.day == -1) {
        if (fields.year == -1) {
            DateTime today = DateTime::Now();
            fields.year = today.Year();
            fields.month = today.Month();
            fields.day = today.Day();
        } else {
            // With a year present, missing parts start at 1: 2024 alone means 1 January, and 2024
            // with May means 1 May.
            fields.month = fields.month == -1 ? 1 : fields.month;
            fields.day = fields.day == -1 ? 1 : fields.day;
        }
    }
    // The year is still missing here only when month and day were both given, as with "MMMM dd".
    if (fields.year == -1)
        fields.year = DateTime::Now().Year();
}

std::optional<DateTime> Build(Fields fields) {
    if (!ResolveHour(fields))
        return std::nullopt;
    ResolveDate(fields);
    // The month must be tested before DaysInMonth uses it, and || stops at the first failure. 29
    // February passes for 2024 but not for 2023. Minute and second may still be -1 here; the
    // constructor call turns that into 0.
    if (fields.year < 1 || fields.year > 9999 || fields.month < 1 || fields.month > 12 || fields.day < 1 ||
        fields.day > DateTime::DaysInMonth(fields.year, fields.month) || fields.hour > 23 || fields.minute > 59 ||
        fields.second > 59)
        return std::nullopt;
    DateTime value(fields.year, fields.month, fields.day, fields.hour, std::max(fields.minute, 0),
                   std::max(fields.second, 0));
    value = value.AddTicks(std::max<int64_t>(fields.fraction, 0));
    // Needs the finished date, so it comes last.
    if (fields.dayOfWeek != -1 && fields.dayOfWeek != static_cast<int>(value.DayOfWeek()))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<DateTime> DateTimePattern::Parse(std::string_view text, std::string_view pattern) {
    std::vector<Token> tokens = Compile(pattern);
    Reader reader(text);
    Fields fields;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.field != 0) {
            if (!ReadField(reader, token, fields))
                return std::nullopt;
        } else if (!reader.Literal(token.literal)) {
            // ".FFF" may be left out entirely.
            if (!token.dot || i + 1 == tokens.size() || tokens[i + 1].field != 'F')
                return std::nullopt;
            // Together with the loop's own step this passes both the '.' and the F token, so
            // "12:30:05" fits "HH:mm:ss.FFF" with a zero fraction.
            ++i;
        }
    }
    // Leftover input is a failure, trailing blanks included.
    if (!reader.AtEnd())
        return std::nullopt;
    return Build(fields);
}

std::string DateTimePattern::Format(const DateTime& value, std::string_view pattern) {
    // Only formatting has this default; Parse lets Compile throw on an empty pattern.
    if (pattern.empty())
        pattern = "G";
    std::string out;
    for (const Token& token : Compile(pattern)) {
        if (token.field == 0)
            out += token.literal;
        else
            AppendField(out, value, token);
    }
    return out;
}

} // namespace Runtime
