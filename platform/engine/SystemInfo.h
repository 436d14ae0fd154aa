#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// What the device tells about itself. Frame thread only.
class SystemInfo {
public:
    // Each field that is set replaces what the device reports (tests, tools).
    struct Overrides {
        std::optional<std::string> deviceUniqueIdentifier;
        std::optional<std::string> deviceName;
        std::optional<std::string> deviceModel;
        std::optional<std::string> operatingSystem;
        std::optional<std::string> systemLanguage;
    };

    // 32 lowercase hex digits made once per data root and kept in its "device_id" file. When the file exists
    // but cannot be read, or cannot be written, the error is logged once and an identifier kept for this run is
    // used; an unreadable file is never overwritten.
    static std::string deviceUniqueIdentifier();
    static std::string deviceName();      // the host name
    static std::string deviceModel();     // the machine's hardware name, such as "x86_64"
    static std::string operatingSystem(); // system name and release, such as "Linux 6.1.0-13-amd64"
    // The language of $LANG in English ("English", "Russian"); "Unknown" when unset or not a language.
    static std::string systemLanguage();
    static std::string LanguageFromLocale(std::string_view locale);

    // No probe is made: the value is what the player loop (or a test) last set; the default is the local network.
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Returns the previous overrides.
    static Overrides SetOverrides(Overrides overrides);
};

class Environment {
public:
    // Milliseconds of a monotonic count that starts at the device's boot.
    using TickSource = std::function<std::int64_t()>;

    // The tick source's milliseconds as a signed 32-bit count: it wraps to negative after about 24.9 days and
    // goes on counting.
    static std::int32_t TickCount();
    // An empty source restores the steady clock.
    static void SetTickSource(TickSource source);
};

} // namespace Engine
