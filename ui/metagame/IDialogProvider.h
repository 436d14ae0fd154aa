#pragma once

#include "ui/metagame/LocalizedString.h"

#include "data/global/MetagameTextSettingType.h"

#include <functional>

namespace UI {

// The dialogs of a scene as other parts open them. The map's UI controller implements it.
class IDialogProvider {
public:
    virtual ~IDialogProvider() = default;
    virtual void OpenShortMoneyDialog(const Metagame::LocalizedString& text) = 0;
    virtual void OpenSimpleDialog(const Metagame::LocalizedString& text, std::function<void()> finishAction) = 0;
    virtual void OpenSimpleDialog(const Metagame::LocalizedString& title, const Metagame::LocalizedString& text,
                                  std::function<void()> finishAction) = 0;
    virtual Metagame::LocalizedString GetSettingStringParametr(Metagame::MetagameTextSettingType type) const = 0;
};

} // namespace UI
