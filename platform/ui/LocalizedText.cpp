#include "platform/ui/LocalizedText.h"

#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Text.h"

#include <stdexcept>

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
    _parameters = std::move(parameters);
    LocalizeIfEnabled();
}

void LocalizedText::Localize() {
    Text* target = GetComponent<Text>();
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
    if (_formatArguments.empty())
        return translation;
    std::vector<Runtime::FormatDetail::Argument> arguments;
    for (const std::string& argument : _formatArguments)
        arguments.push_back(Runtime::FormatDetail::MakeArgument(argument));
    try {
        return Runtime::FormatDetail::Compose(translation, arguments);
    } catch (const std::invalid_argument& error) {
        Runtime::Log::Error("LocalizedText: the translation of \"" + _term + "\" does not fit its " +
                            std::to_string(_formatArguments.size()) + " arguments: " + error.what());
        return translation;
    }
}

} // namespace Engine::UI
