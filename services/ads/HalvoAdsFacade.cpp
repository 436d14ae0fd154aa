/*
 * Routes each advert request to a module held in a table by key. The two Init overloads that take
 * a configuration store it and register the mediation module; the Init without arguments then
 * starts the modules that need starting. A show by kind takes the default module and the placement
 * from the configuration, while a show by asset takes both from the asset, and both kinds end in
 * ShowAdInternal. Set-up has to come first: without a registered module or a placement, a show
 * answers NotReady.
 */
#include "services/ads/HalvoAdsFacade.h"

#include "services/ads/MediationAdsModule.h"

#include "core/connectivity/InternetCheckAsset.h"

#include "platform/engine/ProcessWide.h"
#include "platform/engine/Resources.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

#include <stdexcept>

namespace Halvo::Ads {

using Runtime::Log;

void HalvoAdsFacade::Awake() {
    Engine::ProcessWide<HalvoAdsFacade>::Claim(*this);
}

void HalvoAdsFacade::InitOnce() {
    if (!_initialized)
        Init(Engine::Resources::Load<HalvoAdsConfig>(std::string(HalvoAdsConfig::defaultConfigPath)));
}

void HalvoAdsFacade::Init(HalvoAdsConfig* config, std::shared_ptr<Halvo::Core::IInternetCheck> checkInternet) {
    // Set before the null check, so a missing configuration also counts as set up and InitOnce
    // doesn't load and log again on each access.
    _initialized = true;
    _config = config;
    // The configuration's text leaves out the application keys: the log goes to support mails and device logs.
    Log::Info("HalvoAdsFacade step1 init() config = " + (config ? config->ToLogText() : std::string("null")));
    if (!config)
        return;
    Log::Info("HalvoAdsFacade step2 init() config = " + config->_mediationConfig.ToLogText() + " " +
              (checkInternet ? checkInternet->ToLogText() : std::string("null")));
    Log::Info("HalvoAdsFacade step4");
    // checkInternet is moved into the module here, so the log line that reads it has to stay
    // above.
    AddModule(HalvoAdsModule::Mediation,
              std::make_unique<MediationAdsModule>(config->_mediationConfig, std::move(checkInternet),
                                                   static_cast<float>(config->_loadAdTimeout)));
    Log::Info("HalvoAdsFacade step5");
    Log::Info("HalvoAdsFacade step3");
}

void HalvoAdsFacade::Init(HalvoAdsConfig* config) {
    if (config && !config->_checkInternetConfig)
        Log::Error("HalvoAdsFacade: the HalvoAdsConfig names no _checkInternetConfig; set the shared asset " +
                   std::string(Core::CheckInternetConfig::resourcePath));
    // A null configuration is passed on as it is: the other overload logs it and registers
    // nothing, so it needs no internet check.
    Init(config, config ? std::make_shared<Core::InternetCheckAsset>(config->_checkInternetConfig) : nullptr);
}

void HalvoAdsFacade::AddModule(HalvoAdsModule key, std::unique_ptr<IHalvoAdsModule> module) {
    if (!module)
        throw std::invalid_argument("HalvoAdsFacade::AddModule: the module for " + ToString(key) + " is null");
    // try_emplace leaves an existing entry alone, so after the throw the first module is still the
    // one in use.
    if (!_adsModules.try_emplace(key, std::move(module)).second)
        throw std::logic_error("HalvoAdsFacade: a module is already registered under " + ToString(key));
}

std::string HalvoAdsFacade::ModulesText() const {
    std::string text;
    for (const auto& [key, module] : _adsModules)
        text += (text.empty() ? "" : ", ") + ToString(key);
    return "[" + text + "]";
}

void HalvoAdsFacade::Init() {
    Log::Info("HalvoAdsFacade step01 " + ModulesText());
    for (const auto& [key, module] : _adsModules) {
        Log::Info("HalvoAdsFacade step011 " + ToString(key));
        // Starting is optional for a module: one that doesn't also implement IHalvoAdsModuleInit
        // is passed over. The map is walked in key order, so modules start by ascending enum
        // value.
        if (auto* startable = dynamic_cast<IHalvoAdsModuleInit*>(module.get()))
            startable->Init();
    }
    Log::Info("HalvoAdsFacade step02");
}

// Without a configuration the key is None, and the lookups in Prelod and ShowAdInternal then fail
// unless a module was added under None.
HalvoAdsModule HalvoAdsFacade::defaultModule() const {
    const HalvoAdsConfig* config = _config.Get();
    return config ? config->_defaultModule : HalvoAdsModule::None;
}

const PlacementInfo* HalvoAdsFacade::PlacementOf(PlacementType type) const {
    const HalvoAdsConfig* config = _config.Get();
    return config ? config->GetPlacementInfo(type) : nullptr;
}

// Does nothing, without a log line, when the placement or the module is missing; ShowAdInternal
// logs the same case.
void HalvoAdsFacade::Prelod(PlacementType placementType) {
    const PlacementInfo* placement = PlacementOf(placementType);
    auto module = _adsModules.find(defaultModule());
    if (placement && module != _adsModules.end())
        module->second->Preload(*placement);
}

Engine::Task<AdsShowResult> HalvoAdsFacade::ShowAd() {
    return ShowAdInternal(defaultModule(), PlacementOf(PlacementType::RewardedVideo));
}

Engine::Task<AdsShowResult> HalvoAdsFacade::ShowAd(PlacementType placementType) {
    return ShowAdInternal(defaultModule(), PlacementOf(placementType));
}

Engine::Task<AdsShowResult> HalvoAdsFacade::ShowAd(const AdsPlacement& placement) {
    // This local ends when the function returns, possibly before the task is done. Passing its
    // address works because ShowAdInternal is not a coroutine and copies the value into the
    // module's call before returning.
    PlacementInfo info{PlacementType::RewardedVideo, placement.placementId()};
    return ShowAdInternal(placement._adsModule, &info);
}

Engine::Task<AdsShowResult> HalvoAdsFacade::ShowAdInternal(HalvoAdsModule module, const PlacementInfo* placementInfo) {
    auto entry = _adsModules.find(module);
    if (entry == _adsModules.end() || !placementInfo) {
        Log::Info(Runtime::Format("adModule '{0}' not found for placementInfo", ToString(module)));
        return Engine::Task<AdsShowResult>::FromResult(AdsShowResult::NotReady);
    }
    // The module takes the placement by value: the caller's may not outlive the request.
    return entry->second->ShowAd(*placementInfo);
}

} // namespace Halvo::Ads
