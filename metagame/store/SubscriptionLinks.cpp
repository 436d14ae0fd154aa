#include "metagame/store/SubscriptionLinks.h"

#include "platform/engine/Application.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/Button.h"

namespace Metagame::Store::SubscriptionLinks {

void BindLink(Engine::UI::Button* button, const std::string& urlTerm) {
    if (button == nullptr)
        return;
    button->onClick().RemoveAllListeners();
    // Translated at the tap: the language may change while the window is open.
    button->onClick().AddListener([urlTerm] {
        Engine::Application::OpenURL(Engine::Localization::LocalizationManager::GetTranslation(urlTerm));
    });
}

} // namespace Metagame::Store::SubscriptionLinks
