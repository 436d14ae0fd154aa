/*
 * Chooses and builds web view back ends from one shared state: the chosen kind, the installer and
 * a counter for scene object names. Create branches on the kind; the Android branch fetches the
 * installer, made lazily, and passes it on with the weak listener. Each call reads the state at
 * that moment, so choose the kind and installer before calling Create.
 */
#include "services/webui/NativeWebViewFactory.h"

#include "services/webui/HostWebViewActivity.h"
#include "services/webui/NativeWebViewAndroid.h"
#include "services/webui/NativeWebViewEmulator.h"
#include "services/webui/NativeWebViewListener.h"

#include "platform/engine/SceneObject.h"
#include "platform/runtime/ResetHooks.h"

#include <string>

namespace Halvo::WebUI::Internal {

namespace {

struct FactoryState {
    NativeWebViewBackEnd backEnd = NativeWebViewBackEnd::Android;
    std::shared_ptr<IWebViewActivityInstaller> installer;
    int listenersCounter = 0;
};

FactoryState& State() {
    static FactoryState state;
    static const Runtime::ResetHooks::Registration reset("Halvo::WebUI::NativeWebViewFactory",
                                                         &NativeWebViewFactory::ResetForTests);
    return state;
}

} // namespace

std::unique_ptr<INativeWebView> NativeWebViewFactory::Create(std::weak_ptr<NativeWebViewEvents> listener) {
    if (State().backEnd == NativeWebViewBackEnd::Emulator)
        return std::make_unique<NativeWebViewEmulator>(std::move(listener));
    return CrateNativeWebView(std::move(listener));
}

std::unique_ptr<INativeWebView> NativeWebViewFactory::CrateNativeWebView(std::weak_ptr<NativeWebViewEvents> listener) {
    return std::make_unique<NativeWebViewAndroid>(installer(), std::move(listener));
}

void NativeWebViewFactory::UseBackEnd(NativeWebViewBackEnd backEnd) {
    State().backEnd = backEnd;
}

std::shared_ptr<IWebViewActivityInstaller> NativeWebViewFactory::installer() {
    // A reference, so the default made below is stored in the shared state and later calls return
    // the same object until SetInstaller or a reset replaces it.
    auto& current = State().installer;
    if (!current)
        current = std::make_shared<HostWebViewActivity>();
    return current;
}

void NativeWebViewFactory::SetInstaller(std::shared_ptr<IWebViewActivityInstaller> installer) {
    State().installer = std::move(installer);
}

NativeWebViewListener* NativeWebViewFactory::CreateSceneObjectProxy(std::weak_ptr<NativeWebViewEvents> listener) {
    // Post-increment: the first object ends in _0, the next in _1. The counter only goes back in
    // ResetForTests, so names don't repeat before that.
    auto* object = Engine::SceneObject::Create("NativeWebViewListener_" + std::to_string(State().listenersCounter++));
    Engine::Object::DontDestroyOnLoad(object);
    return object->AddComponent<NativeWebViewListener>(std::move(listener));
}

void NativeWebViewFactory::ResetForTests() {
    State() = FactoryState{};
}

} // namespace Halvo::WebUI::Internal
