#include "services/analytics/HalvoAnalytics.h"

#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"

namespace Halvo::Analytics {

namespace {

// Empty until first use; the engine empties it when the object goes away (a test world's reset, the app's quit).
Engine::ObjectRef<AnalyticsFacade>& Current() {
    static Engine::ObjectRef<AnalyticsFacade> facade;
    return facade;
}

} // namespace

AnalyticsFacade& HalvoAnalytics::Instance() {
    Engine::ObjectRef<AnalyticsFacade>& current = Current();
    if (current)
        return *current;
    Engine::SceneObject* object = Engine::SceneObject::Create("HalvoAnalytics");
    Engine::Object::DontDestroyOnLoad(object);
    AnalyticsFacade* facade = object->AddComponent<AnalyticsFacade>();
    current = facade;
    if (std::optional<HalvoAnalyticsConfig> config = HalvoAnalyticsConfig::Load())
        facade->Init(std::move(*config));
    return *facade;
}

IAnalyticsFacade& HalvoAnalytics::facade() {
    return Instance();
}

void HalvoAnalytics::Init() {
    Instance().Init();
}

void HalvoAnalytics::Init(HalvoAnalyticsConfig config) {
    Instance().Init(std::move(config));
}

bool HalvoAnalytics::isInitialized() {
    return static_cast<bool>(Current());
}

} // namespace Halvo::Analytics
