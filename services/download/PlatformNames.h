#pragma once

namespace Halvo::Download {

// The platform part of content URLs.
struct PlatformNames {
    static constexpr const char* platformNone = "None";
    static constexpr const char* platformAndroid = "Android";
    static constexpr const char* platformIos = "iOS";
};

} // namespace Halvo::Download
