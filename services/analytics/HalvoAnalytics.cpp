#include "services/analytics/HalvoAnalytics.h"

#include "platform/engine/SceneObject.h"

namespace Halvo::Analytics {

AnalyticsFacade& HalvoAnalytics::Instance() {
    AnalyticsFacade* facade = AnalyticsFacade::current();
    if (!facade) {
        Engine::SceneObject* object = Engine::SceneObject::Create("HalvoAnalytics");
        Engine::Object::DontDestroyOnLoad(object);
        facade = object->AddComponent<AnalyticsFacade>();
        facade->Claim(); // also when its wake waits for a scene being built
    }
    facade->LoadConfigOnce();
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
    return AnalyticsFacade::current() != nullptr;
}

} // namespace Halvo::Analytics
