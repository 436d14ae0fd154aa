#pragma once

#include "platform/runtime/TimeSpan.h"

#include <string>

namespace Halvo::LocalNotifications {

// Notifications after a delay, straight through the package. Only the Android player shows them; elsewhere the
// calls do nothing.
class LocalNotificationsManager {
public:
    static void Init() { _isInit = true; }
    static bool isInit() { return _isInit; }
    // The app's icon large, the package's bell small, tinted blue.
    static void Schedule(Runtime::TimeSpan delay, const std::string& title, const std::string& body);
    static void CancellAll();

private:
    static inline bool _isInit = false;
};

} // namespace Halvo::LocalNotifications
