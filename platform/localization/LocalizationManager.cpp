/*
 * Keeps one process-wide set of terms and languages and answers lookups from it. Public calls
 * reach it through FrameState, which checks the thread before handing the state out. A load parses
 * its source into a separate table first and merges it only if that succeeded, so bad input cannot
 * leave the state half changed. Lookups find the term's row, then pick a text by the current
 * language's index, with the first language as the fallback.
 */
#include "platform/localization/LocalizationManager.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/engine/SystemInfo.h"
#include "platform/localization/TermTable.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/ResetHooks.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

namespace Engine::Localization {

namespace {

// `current` is empty until the first successful load, and from then on it names an entry of
// `languages`.
struct State {
    // Only appended to between resets, because a language's position here is the index into each
    // term's texts; reordering or removing one would shift every row.
    std::vector<std::string> languages;
    // Texts by language index; shorter than `languages` when later sources added languages.
    std::map<std::string, std::vector<std::string>, std::less<>> terms;
    std::string current;
    std::string deviceLanguage; // empty: ask $LANG
    std::set<std::string, std::less<>> warnedTerms;
};

// The reset hook is registered on first use, together with the state it resets.
State& TheState() {
    static State state;
    static const Runtime::ResetHooks::Registration reset("Engine::Localization", &LocalizationManager::ResetForTests);
    return state;
}

// `operation` is the public method's name, used in the exception text.
State& FrameState(const char* operation) {
    if (!Engine::MainThreadContext::Main().IsMainThread()) {
        throw std::logic_error(std::string("LocalizationManager::") + operation +
                               ": called off the frame thread; post the call to the main thread context");
    }
    return TheState();
}

std::size_t LanguageIndex(State& state, const std::string& language) {
    const auto it = std::find(state.languages.begin(), state.languages.end(), language);
    if (it != state.languages.end())
        return static_cast<std::size_t>(it - state.languages.begin());
    state.languages.push_back(language);
    return state.languages.size() - 1;
}

// Maps each source column to its place in the shared list. With English and Russian loaded, a
// source listing Russian and German gets columns 1 and 2, and its terms' rows grow to three texts.
// Texts in languages the source does not list stay, while an empty text in a listed language
// replaces the earlier one. Each term must hold one text per table language, which the TermTable
// readers ensure by padding.
void Merge(State& state, const TermTable& table) {
    std::vector<std::size_t> columns;
    for (const auto& language : table.languages)
        columns.push_back(LanguageIndex(state, language));
    for (const auto& term : table.terms) {
        auto& texts = state.terms[term.key];
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (texts.size() <= columns[i])
                texts.resize(columns[i] + 1);
            texts[columns[i]] = term.texts[i];
        }
    }
}

LoadStatus Load(const Runtime::Result<TermTable>& read, std::string_view source) {
    State& state = TheState();
    if (!read.Ok()) {
        Runtime::Log::Error("Localization: cannot load terms from " + std::string(source) + ": " + read.message() +
                            "; the terms loaded before are kept");
        return LoadStatus::BadInput;
    }
    Merge(state, read.value());
    // True only for the first successful load, so later loads do not raise the event even though
    // they may change texts. front() is valid because a table without languages is refused when it
    // is read.
    if (state.current.empty()) {
        state.current = state.languages.front();
        LocalizationManager::onLanguageChanged.Raise();
    }
    return LoadStatus::Ok;
}

// Treats a row too short for the language and an empty text alike, as missing. The pointer refers
// into the row and must be used before the row changes.
const std::string* TextIn(const std::vector<std::string>& texts, std::size_t language) {
    return language < texts.size() && !texts[language].empty() ? &texts[language] : nullptr;
}

} // namespace

LoadStatus LocalizationManager::LoadTermsFromJson(std::string_view json, std::string_view source) {
    // Called for its thread check alone, before any parsing is done.
    FrameState("LoadTermsFromJson");
    return Load(ReadTermsJson(json), source);
}

LoadStatus LocalizationManager::LoadTermsFromCsv(std::string_view csv, std::string_view source) {
    FrameState("LoadTermsFromCsv");
    return Load(ReadTermsCsv(csv), source);
}

std::vector<std::string> LocalizationManager::Languages() {
    return FrameState("Languages").languages;
}

std::string LocalizationManager::CurrentLanguage() {
    return FrameState("CurrentLanguage").current;
}

void LocalizationManager::SetCurrentLanguage(std::string_view language) {
    State& state = FrameState("SetCurrentLanguage");
    // Setting the language already in use raises no event.
    if (language == state.current)
        return;
    if (std::find(state.languages.begin(), state.languages.end(), language) == state.languages.end()) {
        Runtime::Log::Warning("Localization: unknown language \"" + std::string(language) + "\"; keeping \"" +
                              state.current + "\"");
        return;
    }
    // Changed before the event is raised, so subscribers that ask for texts get the new language.
    state.current = std::string(language);
    onLanguageChanged.Raise();
}

std::string LocalizationManager::DeviceLanguage() {
    // An empty override means there is none, and the call goes to SystemInfo.
    State& state = FrameState("DeviceLanguage");
    if (!state.deviceLanguage.empty())
        return state.deviceLanguage;
    return Engine::SystemInfo::systemLanguage();
}

void LocalizationManager::SetDeviceLanguage(std::string_view language) {
    FrameState("SetDeviceLanguage").deviceLanguage = std::string(language);
}

bool LocalizationManager::TryGetTranslation(std::string_view term, std::string& out) {
    State& state = FrameState("TryGetTranslation");
    const auto it = state.terms.find(term);
    if (it == state.terms.end())
        return false;
    // Found whenever a term exists, since the load that brought the term also set a current
    // language.
    const auto current = std::find(state.languages.begin(), state.languages.end(), state.current);
    const auto* text = TextIn(it->second, static_cast<std::size_t>(current - state.languages.begin()));
    // A row holding just "Play" while language 2 is current has no entry 2, so the text at index 0
    // is used.
    if (!text)
        text = TextIn(it->second, 0);
    if (!text)
        return false;
    out = *text;
    return true;
}

std::string LocalizationManager::GetTranslation(std::string_view term) {
    std::string text;
    if (TryGetTranslation(term, text))
        return text;
    // emplace reports whether the term was new to the set, which limits the warning to once per
    // term. A language change does not clear the set.
    if (TheState().warnedTerms.emplace(term).second) {
        Runtime::Log::Warning("Localization: no text for term \"" + std::string(term) + "\"");
    }
    return std::string(term);
}

std::string LocalizationManager::GetTranslation(std::string_view term, const LocalizationParams& params) {
    const std::string text = GetTranslation(term);
    if (params.Empty())
        return text;
    // Term values go through the overload without parameters, so placeholders inside their
    // translations are not filled from `params`.
    return ApplyParams(text, params, [](std::string_view value) { return GetTranslation(value); });
}

void LocalizationManager::ResetForTests() {
    // The event is not part of State, so its subscribers are cleared separately.
    FrameState("ResetForTests") = State{};
    onLanguageChanged.Clear();
}

} // namespace Engine::Localization
