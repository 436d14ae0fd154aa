/*
 * Stores named values and fills them into a text's placeholders in one left-to-right pass. Output
 * is built in a separate string and the search continues in the source text, which is why inserted
 * values are not scanned again.
 */
#include "platform/localization/LocalizationParams.h"

namespace Engine::Localization {

// Replaces text and term flag together, so for one name the last of the two setters wins.
LocalizationParams& LocalizationParams::SetParameterValue(std::string name, std::string value) {
    _values.insert_or_assign(std::move(name), Value{std::move(value), false});
    return *this;
}

LocalizationParams& LocalizationParams::SetParameterTerm(std::string name, std::string term) {
    _values.insert_or_assign(std::move(name), Value{std::move(term), true});
    return *this;
}

const LocalizationParams::Value* LocalizationParams::Find(std::string_view name) const {
    const auto it = _values.find(name);
    return it == _values.end() ? nullptr : &it->second;
}

std::string ApplyParams(std::string_view text, const LocalizationParams& params,
                        const std::function<std::string(std::string_view term)>& translate) {
    constexpr std::string_view Open = "{[";
    constexpr std::string_view Close = "]}";
    std::string out;
    std::size_t at = 0;
    while (true) {
        const auto open = text.find(Open, at);
        // Takes over npos when there is no opening mark, so one test covers both a missing opening
        // and a missing closing mark.
        const auto close = open == std::string_view::npos ? open : text.find(Close, open + Open.size());
        if (close == std::string_view::npos)
            break;
        // In "Hi {[NAME]}!" open is 3 and close is 9, so the name is the 4 characters from 5, and
        // the search goes on at 11.
        const auto* value = params.Find(text.substr(open + Open.size(), close - open - Open.size()));
        if (!value) {
            // Not ours: keep it and look for the next placeholder inside it, as in "{[{[NAME]}".
            out.append(text, at, open + Open.size() - at);
            at = open + Open.size();
            continue;
        }
        out.append(text, at, open - at);
        out += value->isTerm ? translate(value->text) : value->text;
        at = close + Close.size();
    }
    // Copies what follows the last replacement, or the whole text when there was none.
    out.append(text, at);
    return out;
}

} // namespace Engine::Localization
