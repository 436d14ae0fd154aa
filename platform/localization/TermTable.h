#pragma once

#include "platform/runtime/Result.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Localization {

// Terms read from one source, before they join the loaded ones.
struct TermTable {
    struct Term {
        std::string key;
        std::vector<std::string> texts; // one per language, in the order of `languages`
    };

    std::vector<std::string> languages;
    std::vector<Term> terms;
};

// JSON: {"languages": ["English", "Russian"], "terms": {"Menu/Play": ["Play", "Играть"]}}.
// Each term lists its texts in the order of "languages"; a shorter list leaves the remaining languages empty.
Runtime::Result<TermTable> ReadTermsJson(std::string_view text);

// CSV: a header "Key,English,Russian", then one line per term: its key, then its text in each language.
// Missing trailing cells are empty texts; more cells than the header has is an error.
Runtime::Result<TermTable> ReadTermsCsv(std::string_view text);

// Both forms need valid UTF-8, at least one language, language names that are non-empty and distinct, and term
// keys that are non-empty and distinct within the source; a failure's message says which check failed.

} // namespace Engine::Localization
