#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Halvo::Core::App {

// The application's store page per platform.
class AppUrlsConfig final : public Engine::DataAsset {
public:
    // The page for the platform the game is built for (HalvoPlatformExtension::GetCurrentPlatform): the Android
    // one, the iOS one, or else the default one.
    const std::string& url() const;
    const std::string& androidUrl() const { return _androidUrl; }

    HALVO_FIELDS(AppUrlsConfig, HALVO_FIELD(_iosUrl, "_iosUrl"), HALVO_FIELD(_androidUrl, "_androidUrl"),
                 HALVO_FIELD(_defaultUrl, "_defaultUrl"))

private:
    std::string _iosUrl;
    std::string _androidUrl;
    std::string _defaultUrl;
};

} // namespace Halvo::Core::App
