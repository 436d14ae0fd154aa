/*
 * Selects one of three stored page addresses by the current platform; GetCurrentPlatform returns
 * Android, so url() yields _androidUrl.
 */
#include "core/app/AppUrlsConfig.h"

#include "core/app/HalvoPlatform.h"

namespace Halvo::Core::App {

const std::string& AppUrlsConfig::url() const {
    switch (App::HalvoPlatformExtension::GetCurrentPlatform()) {
    case App::HalvoPlatform::Android:
        return _androidUrl;
    case App::HalvoPlatform::iOS:
        return _iosUrl;
    default:
        return _defaultUrl;
    }
}

} // namespace Halvo::Core::App
