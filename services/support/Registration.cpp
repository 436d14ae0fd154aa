#include "services/support/Registration.h"

#include "platform/engine/AssetRegistration.h"
#include "services/support/FeedBackWindow.h"
#include "services/support/FeedbackController.h"
#include "services/support/FeedbackInformationCenterConfig.h"
#include "services/support/FeedbackSmtpConfig.h"

#include "core/app/Registration.h"
#include "core/connectivity/Registration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Registration.h"

namespace Halvo::Support {

void RegisterTypes() {
    Core::App::RegisterTypes();
    Core::RegisterTypes();
    Engine::UI::RegisterTypes();
    Engine::Resources::RegisterType<FeedbackSmtpConfig>("FeedbackSmtpConfig");
    Engine::Resources::RegisterType<FeedbackInformationCenterConfig>("FeedbackInformationCenterConfig");
    Engine::ComponentRegistry::Register<FeedBackWindow>("FeedBackWindow");
    Engine::ComponentRegistry::Register<FeedbackController>("FeedbackController");
}

} // namespace Halvo::Support
