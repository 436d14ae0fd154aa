/*
 * Splits cell text into lines and fields and writes pairs back as text. Both parse methods share
 * SplitEntries, which cuts and trims views of the content without copying; they then copy the
 * fields into strings, so their results outlive the content. Only the field limit differs between
 * them.
 */
#include "data/tables/IniCustomParser.h"

namespace Metagame::MetagameTablesData {
namespace {

bool IsWhite(char c) {
    // The range from tab to carriage return also covers line feed, vertical tab and form feed.
    // Bytes of multi-byte UTF-8 characters never match, whether char is signed or not.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// U+00A0 no-break space, U+2007 figure space and U+202F narrow no-break space, UTF-8 encoded.
constexpr std::string_view NoBreakSpaces[] = {"\xC2\xA0", "\xE2\x80\x87", "\xE2\x80\xAF"};

// The length in bytes of the white space character at the start of the text (at its end when atEnd), 0 when there
// is none.
std::size_t WhiteLength(std::string_view text, bool atEnd) {
    if (!text.empty() && IsWhite(atEnd ? text.back() : text.front())) {
        return 1;
    }
    for (const std::string_view space : NoBreakSpaces) {
        // The whole byte sequence is compared, so a character that merely ends in the byte A0 is
        // not cut apart.
        if (atEnd ? text.ends_with(space) : text.starts_with(space)) {
            return space.size();
        }
    }
    return 0;
}

} // namespace

std::string_view IniCustomParser::Trim(std::string_view text) {
    // Removes one character per pass until the length is 0, which also ends the loop on empty
    // text. The result is a view into the caller's text.
    while (const std::size_t length = WhiteLength(text, false)) {
        text.remove_prefix(length);
    }
    while (const std::size_t length = WhiteLength(text, true)) {
        text.remove_suffix(length);
    }
    return text;
}

IniCustomParser::IniCustomParser(char linesSeparator, char valuesSeparator)
    : _linesSeparator(linesSeparator)
    , _valuesSeparator(valuesSeparator) {}

// The returned views point into the content, which must outlive them. maxFields must be at least
// 1, because the first field of each line is read unconditionally.
std::vector<std::vector<std::string_view>> IniCustomParser::SplitEntries(std::string_view content,
                                                                         std::size_t maxFields) const {
    std::vector<std::vector<std::string_view>> entries;
    std::size_t lineStart = 0;
    // The last line sets lineStart to size + 1, which ends the loop. Content ending in a separator
    // gives one more empty line, which is skipped.
    while (lineStart <= content.size()) {
        std::size_t lineEnd = content.find(_linesSeparator, lineStart);
        if (lineEnd == std::string_view::npos) {
            lineEnd = content.size();
        }
        // Trimming first also drops the carriage return that CR LF line ends leave.
        const std::string_view line = Trim(content.substr(lineStart, lineEnd - lineStart));
        lineStart = lineEnd + 1;
        if (line.empty()) {
            continue;
        }
        std::vector<std::string_view> fields;
        std::size_t fieldStart = 0;
        // With ':' and a limit of 2, "a:b:c" gives "a" and "b" and never reaches "c". For "a:" the
        // second field starts at the end of the line and is empty.
        while (fields.size() < maxFields) {
            const std::size_t fieldEnd = line.find(_valuesSeparator, fieldStart);
            const std::size_t length =
                fieldEnd == std::string_view::npos ? line.size() - fieldStart : fieldEnd - fieldStart;
            fields.push_back(Trim(line.substr(fieldStart, length)));
            if (fieldEnd == std::string_view::npos) {
                break;
            }
            fieldStart = fieldEnd + 1;
        }
        if (fields.front().empty()) {
            continue;
        }
        entries.push_back(std::move(fields));
    }
    return entries;
}

std::vector<IniPair> IniCustomParser::Parse(std::string_view content) const {
    std::vector<IniPair> pairs;
    for (const std::vector<std::string_view>& fields : SplitEntries(content, 2)) {
        pairs.emplace_back(std::string(fields[0]), fields.size() > 1 ? std::string(fields[1]) : std::string());
    }
    return pairs;
}

std::vector<IniTriple> IniCustomParser::ParseTriple(std::string_view content) const {
    std::vector<IniTriple> triples;
    for (const std::vector<std::string_view>& fields : SplitEntries(content, 3)) {
        triples.emplace_back(std::string(fields[0]), fields.size() > 1 ? std::string(fields[1]) : std::string(),
                             fields.size() > 2 ? std::string(fields[2]) : std::string());
    }
    return triples;
}

std::string IniCustomParser::Format(const std::vector<IniPair>& content) const {
    std::string text;
    for (const IniPair& pair : content) {
        text += pair.key;
        // Leaving out the separator loses nothing: "key" and "key:" both parse to an empty value.
        if (!pair.value.empty()) {
            text += _valuesSeparator;
            text += pair.value;
        }
        text += _linesSeparator;
    }
    return text;
}

} // namespace Metagame::MetagameTablesData
