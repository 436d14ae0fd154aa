/*
 * Picks one of three stored URLs by the current platform; anything but Android and iOS gets the
 * default one.
 */
#include "core/AppUrlsConfig.h"

#include "core/HalvoPlatform.h"

namespace Halvo::Core {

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

} // namespace Halvo::Core
