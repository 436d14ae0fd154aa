#include "services/support/FeedbackMassage.h"

#include "platform/engine/SystemInfo.h"

#include <utility>

namespace Halvo::Support {

FeedbackMassage::FeedbackMassage(std::string email, std::string subject, std::string message, std::string version,
                                 std::string analyticsId, std::string id)
    : email(std::move(email))
    , subject(std::move(subject))
    , message(std::move(message))
    , version(std::move(version))
    , systemVersion(Engine::SystemInfo::operatingSystem())
    , deviceName(Engine::SystemInfo::deviceName())
    , deviceModel(Engine::SystemInfo::deviceModel())
    , analyticsId(std::move(analyticsId))
    , appMetricaId(std::move(id)) {}

std::string FeedbackMassage::Format() const {
    return email + "\n\r\n\ros: " + systemVersion + "\n\rdevice: " + deviceName + ", " + deviceModel +
           "\n\r\n\rv: " + version + "\n\rid: " + appMetricaId + "\n\ranalytics: " + analyticsId + "\n\r\n\r" + message;
}

} // namespace Halvo::Support
