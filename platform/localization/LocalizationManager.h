#pragma once

#include "platform/localization/LocalizationParams.h"
#include "platform/runtime/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Localization {

enum class LoadStatus { Ok, BadInput };

// The process-wide localisation tables: terms with one text per language, and the current language.
// Frame thread only: a call from another thread throws std::logic_error.
//
// Loading adds the source's terms to those already loaded: its languages join the list (in the order first
// seen), and a term it defines takes the source's texts in the source's languages. Bad input (see TermTable.h)
// changes nothing and logs one error. The first successful load makes its first language current.
class LocalizationManager {
public:
    // `source` names the input in the log ("Menu.csv").
    static LoadStatus LoadTermsFromJson(std::string_view json, std::string_view source = "JSON terms");
    static LoadStatus LoadTermsFromCsv(std::string_view csv, std::string_view source = "CSV terms");

    // Every loaded language, in load order.
    static std::vector<std::string> Languages();
    // Empty until terms are loaded.
    static std::string CurrentLanguage();
    // An unknown language logs a warning and keeps the current one. Raises onLanguageChanged when it changes.
    static void SetCurrentLanguage(std::string_view language);

    // Raised after the current language changed.
    static inline Runtime::Event<> onLanguageChanged;

    // The device's language name ("Russian", "English"): the one set for it, or else the engine's system language.
    static std::string DeviceLanguage();
    // Replaces what the device reports; empty text goes back to the engine's.
    static void SetDeviceLanguage(std::string_view language);

    // The term's text in the current language or, when that is missing or empty, in the first language. False
    // when neither has one; `out` is then unchanged.
    static bool TryGetTranslation(std::string_view term, std::string& out);
    // As TryGetTranslation, but a term with no text gives the term itself and logs a warning, once per term.
    static std::string GetTranslation(std::string_view term);
    // The translation with its "{[NAME]}" placeholders filled from the parameters (LocalizationParams.h).
    static std::string GetTranslation(std::string_view term, const LocalizationParams& params);

    // Forgets terms, languages, the device language override, the warnings given and the event's subscribers.
    static void ResetForTests();
};

} // namespace Engine::Localization
