/*
 * Holds the three strings that SubscriptionIOSState::Init reads, two link terms and one text term,
 * and lists each in HALVO_FIELDS under its own name.
 */
#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Metagame::Store {

// The iOS footer's links and text, as terms.
class SubscriptionIOSConfig : public Engine::DataAsset {
public:
    std::string PrivacyUrl;
    std::string TermOfUseUrl;
    std::string SubscriptionIOSText;

    HALVO_FIELDS(SubscriptionIOSConfig, HALVO_FIELD(PrivacyUrl, "PrivacyUrl"),
                 HALVO_FIELD(TermOfUseUrl, "TermOfUseUrl"), HALVO_FIELD(SubscriptionIOSText, "SubscriptionIOSText"))
};

} // namespace Metagame::Store
