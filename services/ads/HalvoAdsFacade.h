#pragma once

#include "core/connectivity/IInternetCheck.h"
#include "services/ads/HalvoAdsConfig.h"
#include "services/ads/HalvoAdsModule.h"
#include "services/ads/IHalvoAdsFacade.h"
#include "services/ads/IHalvoAdsModule.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

#include <map>
#include <memory>

namespace Halvo::Ads {

// The adverts facade: resolves a placement from the configuration and hands the request to the module under its
// key. Lives on the persistent scene object "HalvoAds" (see HalvoAds). Sends no analytics of its own.
//
// The first facade to wake is the process-wide one (HalvoAds, through Engine::ProcessWide), whether HalvoAds made
// it or a file placed it.
class HalvoAdsFacade final : public Engine::Component, public IHalvoAdsFacade {
public:
    // Set-up, once: keeps the configuration and registers the mediation module with its keys, load time-out and
    // the internet check. Without a configuration no module is registered and every show answers NotReady.
    void Init(HalvoAdsConfig* config, std::shared_ptr<Halvo::Core::IInternetCheck> checkInternet);
    // As above, checking through the configuration's own CheckInternetConfig; a configuration without one logs an
    // error and its module finds no internet.
    void Init(HalvoAdsConfig* config);
    // Adds a module under a free key; a taken key is a programming error and throws.
    void AddModule(HalvoAdsModule key, std::unique_ptr<IHalvoAdsModule> module);

    void Init() override;
    void Prelod(PlacementType placementType) override;
    Engine::Task<AdsShowResult> ShowAd() override;
    Engine::Task<AdsShowResult> ShowAd(PlacementType placementType) override;
    Engine::Task<AdsShowResult> ShowAd(const AdsPlacement& placement) override;

protected:
    void Awake() override;

private:
    friend class HalvoAds;

    // On the first use through HalvoAds: set up from the asset at HalvoAdsConfig::defaultConfigPath, unless code
    // set it up already.
    void InitOnce();

    Engine::Task<AdsShowResult> ShowAdInternal(HalvoAdsModule module, const PlacementInfo* placementInfo);
    const PlacementInfo* PlacementOf(PlacementType type) const;
    HalvoAdsModule defaultModule() const;
    std::string ModulesText() const;

    std::map<HalvoAdsModule, std::unique_ptr<IHalvoAdsModule>> _adsModules;
    Engine::ObjectRef<HalvoAdsConfig> _config;
    bool _initialized = false;
};

} // namespace Halvo::Ads
