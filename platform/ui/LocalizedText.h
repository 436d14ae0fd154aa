#pragma once

#include "platform/engine/Component.h"
#include "platform/localization/LocalizationParams.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"

#include <string>
#include <vector>

namespace Engine::UI {

class Text;

// Shows a localisation term in the Text of its object: the translation, its "{[NAME]}" placeholders filled from
// the parameters, then its "{0}", "{1}"… items from the format arguments when there are any. It writes the text
// when enabled, when the term, parameters or arguments change while enabled, and whenever the language changes
// while it is enabled. An empty term leaves the text alone.
class LocalizedText : public Engine::Component {
public:
    LocalizedText() = default;

    const std::string& term() const { return _term; }
    void SetTerm(std::string term);
    const Engine::Localization::LocalizationParams& parameters() const { return _parameters; }
    void SetParameters(Engine::Localization::LocalizationParams parameters);
    const std::vector<std::string>& formatArguments() const { return _formatArguments; }
    void SetFormatArguments(std::vector<std::string> arguments);
    // Term and parameters at once, written once.
    void SetTerm(std::string term, Engine::Localization::LocalizationParams parameters);

    // Writes the current translation now (whether enabled or not). A translation whose format items do not
    // match the arguments is a data error: it is logged and shown unformatted.
    void Localize();

    // Files give the term; parameters and arguments are code's.
    HALVO_FIELDS(LocalizedText, HALVO_FIELD(_term, "term"))

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LocalizeIfEnabled();
    std::string Format(const std::string& translation) const;

    std::string _term;
    Engine::Localization::LocalizationParams _parameters;
    std::vector<std::string> _formatArguments;
    Runtime::ScopedSubscription _languageChanged;
};

} // namespace Engine::UI
