/*
 * Fills the footer from its config, handing the text label its term and each button its link term
 * through SubscriptionLinks.
 */
#include "metagame/store/SubscriptionIOSState.h"

#include "metagame/store/SubscriptionIOSConfig.h"
#include "metagame/store/SubscriptionLinks.h"

namespace Metagame::Store {

void SubscriptionIOSState::Init(const SubscriptionIOSConfig* config) {
    if (config == nullptr)
        return;
    if (auto* text = _text.Get())
        text->SetTerm(config->SubscriptionIOSText);
    // BindLink skips a null button and clears earlier listeners, so a repeated Init does not stack
    // them.
    SubscriptionLinks::BindLink(_privacyButton.Get(), config->PrivacyUrl);
    SubscriptionLinks::BindLink(_termOfUseButton.Get(), config->TermOfUseUrl);
}

} // namespace Metagame::Store
