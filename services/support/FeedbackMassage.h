#pragma once

#include <string>

namespace Halvo::Support {

// The plain-text body of a feedback mail: the player's text with the device and version lines.
struct FeedbackMassage {
    std::string email;
    std::string subject;
    std::string message;
    std::string version;
    std::string systemVersion;
    std::string deviceName;
    std::string deviceModel;
    std::string analyticsId;
    std::string appMetricaId;

    // The device's operating system, name and model are read now.
    FeedbackMassage(std::string email, std::string subject, std::string message, std::string version,
                    std::string analyticsId, std::string id);

    // Lines are separated by "\n\r", as support's tools expect.
    std::string Format() const;
};

} // namespace Halvo::Support
