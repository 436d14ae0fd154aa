#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Metagame::Store {

// The Android footer's link: the term of the privacy-policy address.
class SubscriptionAndroidConfig : public Engine::DataAsset {
public:
    std::string PrivacyUrl;

    HALVO_FIELDS(SubscriptionAndroidConfig, HALVO_FIELD(PrivacyUrl, "PrivacyUrl"))
};

} // namespace Metagame::Store
