/*
 * Keeps a label in step with its term, parameters, arguments and the current language. Each setter
 * stores its value and then refreshes only while active and enabled; OnEnable catches up on
 * whatever changed before that. The language subscription lasts from OnEnable to OnDisable.
 */
#include "platform/ui/LocalizedText.h"

#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Text.h"

namespace Engine::UI {

using Engine::Localization::LocalizationManager;

void LocalizedText::SetTerm(std::string term) {
    _term = std::move(term);
    LocalizeIfEnabled();
}

void LocalizedText::SetParameters(Engine::Localization::LocalizationParams parameters) {
    _parameters = std::move(parameters);
    LocalizeIfEnabled();
}

void LocalizedText::SetFormatArguments(std::vector<std::string> arguments) {
    _formatArguments = std::move(arguments);
    LocalizeIfEnabled();
}

void LocalizedText::SetTerm(std::string term, Engine::Localization::LocalizationParams parameters) {
    _term = std::move(term);
    // Both values are in place before the single refresh, so the new term is never shown with the
    // old parameters.
    _parameters = std::move(parameters);
    LocalizeIfEnabled();
}

void LocalizedText::Localize() {
    Text* target = GetComponent<Text>();
    // Clearing the term therefore leaves the last text showing.
    if (!target || _term.empty())
        return;
    target->SetText(Format(LocalizationManager::GetTranslation(_term, _parameters)));
}

void LocalizedText::OnEnable() {
    _languageChanged = LocalizationManager::onLanguageChanged.SubscribeScoped(
        Runtime::Delegate<void()>::Bind(this, &LocalizedText::Localize));
    Localize();
}

void LocalizedText::OnDisable() {
    _languageChanged.Reset();
}

void LocalizedText::LocalizeIfEnabled() {
    if (isActiveAndEnabled())
        Localize();
}

std::string LocalizedText::Format(const std::string& translation) const {
    // Without arguments the formatter is skipped, so a "{0}" in the translation is shown
    // literally.
    if (_formatArguments.empty())
        return translation;
    return Runtime::FormatDataText(translation, _formatArguments, "LocalizedText \"" + _term + "\"");
}

} // namespace Engine::UI
