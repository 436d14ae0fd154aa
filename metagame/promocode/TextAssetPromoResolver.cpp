/*
 * Cuts one column out of comma-separated text by splitting it into lines and the lines into
 * fields. Quotes have no special meaning, so a word cannot contain a comma.
 */
#include "metagame/promocode/TextAssetPromoResolver.h"

#include "platform/runtime/Log.h"

#include <algorithm>
#include <string_view>

namespace Metagame::PromoCode {

namespace {

// Gives at least one part, even for empty text, and keeps empty parts: "a,,b" gives "a", "" and
// "b". The views point into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

std::string WithoutLineBreaks(std::string_view field) {
    std::string word(field);
    // Lines are split at the line feed alone, so text with Windows line ends leaves a carriage
    // return on the last field, and the word would then match nothing typed.
    word.erase(std::remove_if(word.begin(), word.end(), [](char c) { return c == '\r' || c == '\n'; }), word.end());
    return word;
}

} // namespace

TextAssetPromoResolver::TextAssetPromoResolver(std::string text, std::size_t index)
    : _text(std::move(text))
    , _index(index) {}

std::vector<std::string> TextAssetPromoResolver::ResolveWords() const {
    std::vector<std::string> words;
    for (std::string_view line : Split(_text, '\n')) {
        if (WithoutLineBreaks(line).empty())
            continue;
        const std::vector<std::string_view> fields = Split(line, ',');
        if (fields.size() <= _index) {
            Runtime::Log::Error("Trying to get invalid index from line " + std::string(line));
            return {};
        }
        words.push_back(WithoutLineBreaks(fields[_index]));
    }
    return words;
}

} // namespace Metagame::PromoCode
