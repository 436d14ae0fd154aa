/*
 * Builds display text on demand: Resolve picks the source string, turns each argument into a
 * format item, resolving nested texts recursively, and composes the result. Nothing is cached, so
 * each call asks for the translation again. A term takes precedence over a plain format.
 */
#include "metagame/offers/LocFormatText.h"

#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

#include <stdexcept>
#include <utility>

namespace Metagame::Offers {

LocFormatText LocFormatText::Term(std::string term, std::vector<Argument> arguments) {
    LocFormatText text;
    text._term = std::move(term);
    text._arguments = std::move(arguments);
    return text;
}

LocFormatText LocFormatText::Plain(std::string format, std::vector<Argument> arguments) {
    LocFormatText text;
    text._format = std::move(format);
    text._arguments = std::move(arguments);
    return text;
}

std::string LocFormatText::Resolve() const {
    const std::string source =
        _term.empty() ? _format : Engine::Localization::LocalizationManager::GetTranslation(_term);
    // Without arguments the source skips formatting, so a literal "{0}" in it stays as written.
    if (source.empty() || _arguments.empty())
        return source;
    // Nested texts are resolved first and kept here, as the items point at them.
    std::vector<std::string> nested;
    // Reserving the full size keeps the vector from reallocating; growth would move the strings
    // and leave earlier items pointing at freed storage.
    nested.reserve(_arguments.size());
    std::vector<Runtime::FormatDetail::Argument> items;
    items.reserve(_arguments.size());
    for (const Argument& argument : _arguments) {
        if (const auto* span = std::get_if<Runtime::TimeSpan>(&argument)) {
            items.push_back(Runtime::FormatDetail::MakeArgument(*span));
        } else {
            const auto& text = std::get<std::shared_ptr<const LocFormatText>>(argument);
            // A null nested text becomes an empty string, so the arguments after it keep their
            // numbers.
            nested.push_back(text ? text->Resolve() : std::string());
            items.push_back(Runtime::FormatDetail::MakeArgument(nested.back()));
        }
    }
    try {
        return Runtime::FormatDetail::Compose(source, items);
    } catch (const std::invalid_argument& error) {
        Runtime::Log::Error("LocFormatText \"" + (_term.empty() ? _format : _term) + "\": the text \"" + source +
                            "\" does not fit its " + std::to_string(_arguments.size()) + " arguments (" + error.what() +
                            "); shown unformatted");
        // A badly written translation therefore costs only its formatting, and the caller still
        // gets text to show.
        return source;
    }
}

} // namespace Metagame::Offers
