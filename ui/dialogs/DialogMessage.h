#pragma once

#include "services/support/IMessageDialog.h"

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <string>
#include <utility>

namespace UI::Dialogs {

// The localisation terms of a dialog's title and text, as an asset that dialogs' callers name.
class DialogMessage final : public Engine::DataAsset {
public:
    DialogMessage() = default;
    DialogMessage(std::string locTitle, std::string locText)
        : _locTitle(std::move(locTitle))
        , _locText(std::move(locText)) {}

    const std::string& title() const { return _locTitle; }
    const std::string& text() const { return _locText; }
    // The same terms as the services' dialogs take them.
    Halvo::Support::DialogMessage message() const { return {_locTitle, _locText}; }

    HALVO_FIELDS(DialogMessage, HALVO_FIELD(_locTitle, "_locTitle"), HALVO_FIELD(_locText, "_locText"))

private:
    std::string _locTitle;
    std::string _locText;
};

} // namespace UI::Dialogs
