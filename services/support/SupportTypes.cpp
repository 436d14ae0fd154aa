#include "services/support/SupportTypes.h"

#include "services/support/FeedbackInformationCenterConfig.h"
#include "services/support/FeedbackSmtpConfig.h"

#include "platform/engine/Resources.h"

namespace Halvo::Support {

void RegisterSupportTypes() {
    Engine::Resources::RegisterType<FeedbackSmtpConfig>("FeedbackSmtpConfig");
    Engine::Resources::RegisterType<FeedbackInformationCenterConfig>("FeedbackInformationCenterConfig");
}

} // namespace Halvo::Support
