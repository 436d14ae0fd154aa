#pragma once

#include "platform/localization/LocalizationParams.h"

#include <string>
#include <utility>

namespace UI::Metagame {

// A localisation term with the values of its placeholders: what titles and bodies of dialogs are handed over as.
// The empty term shows nothing.
struct LocalizedString {
    std::string term;
    Engine::Localization::LocalizationParams parameters;

    LocalizedString() = default;
    LocalizedString(std::string term) // NOLINT: a plain term converts
        : term(std::move(term)) {}
    LocalizedString(const char* term) // NOLINT
        : term(term) {}
    LocalizedString(std::string term, Engine::Localization::LocalizationParams params)
        : term(std::move(term))
        , parameters(std::move(params)) {}

    bool empty() const { return term.empty(); }
};

} // namespace UI::Metagame
