#include "services/webui/Registration.h"

#include "services/webui/NativeWebViewListener.h"

#include "platform/engine/ComponentRegistration.h"

namespace Halvo::WebUI {

void RegisterTypes() {
    // Its events are the web view's it reports to, given by code (NativeWebViewFactory::CreateSceneObjectProxy).
    Engine::ComponentRegistry::Register<Internal::NativeWebViewListener>("NativeWebViewListener");
}

} // namespace Halvo::WebUI
