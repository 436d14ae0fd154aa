#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Engine::Localization {

// Values for the "{[NAME]}" placeholders of a translation. A value is either plain text, inserted as it is, or a
// term, translated into the current language when the text is made (so a label made before a language change
// shows the new language the next time it is made).
class LocalizationParams {
public:
    struct Value {
        std::string text;
        bool isTerm = false;
    };

    // Sets or replaces the parameter. Names are matched exactly.
    LocalizationParams& SetParameterValue(std::string name, std::string value);
    LocalizationParams& SetParameterTerm(std::string name, std::string term);

    const Value* Find(std::string_view name) const;
    bool Empty() const { return _values.empty(); }

private:
    std::map<std::string, Value, std::less<>> _values;
};

// The text with each "{[NAME]}" whose NAME has a value replaced by that value, terms resolved by `translate`.
// Placeholders without a value stay as written; inserted values are not searched for placeholders again.
std::string ApplyParams(std::string_view text, const LocalizationParams& params,
                        const std::function<std::string(std::string_view term)>& translate);

} // namespace Engine::Localization
