#pragma once

#include "data/survey/ISurveyService.h"
#include "services/ads/AdsShowResult.h"
#include "services/ads/HalvoAds.h"
#include "services/ads/HalvoAdsConfig.h"
#include "services/ads/HalvoAdsFacade.h"
#include "services/ads/IHalvoAdsModule.h"
#include "services/ads/Registration.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/runtime/Log.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Header only: the suites that script adverts link the adverts service and the survey wrapper themselves.
namespace Halvo::Testing {

using AdsJournal = std::vector<std::string>;

// The adverts network: answers every show with the scripted result, or holds it until `pending` is answered.
// Notes "preload <placement>" and "advert <placement>" in the journal.
class ScriptedAds final : public Ads::IHalvoAdsModule {
public:
    ScriptedAds(AdsJournal& journal, std::optional<Ads::AdsShowResult> result)
        : _journal(journal)
        , _result(result) {}
    void Preload(const Ads::PlacementInfo& placement) override {
        _journal.push_back("preload " + Ads::ToString(placement.GetPlacmentType()));
    }
    Engine::Task<Ads::AdsShowResult> ShowAd(Ads::PlacementInfo placement) override {
        _journal.push_back("advert " + Ads::ToString(placement.GetPlacmentType()));
        if (_result)
            return Engine::Task<Ads::AdsShowResult>::FromResult(*_result);
        return pending.Task();
    }
    Engine::TaskCompletionSource<Ads::AdsShowResult> pending;

    // Makes the process-wide adverts facade of a fresh world show its adverts through a new scripted network.
    static ScriptedAds& Install(AdsJournal& journal, std::optional<Ads::AdsShowResult> result) {
        Ads::RegisterTypes();
        auto config = std::make_unique<Ads::HalvoAdsConfig>();
        config->_defaultModule = Ads::HalvoAdsModule::SecondNetwork;
        config->_placementInfos = {{Ads::PlacementType::RewardedVideo, "video"},
                                   {Ads::PlacementType::Interstitial, "inter"}};
        Engine::Resources::AddOverride(std::string(Ads::HalvoAdsConfig::defaultConfigPath), std::move(config));
        {
            Runtime::LogCapture setUp; // the facade's own start-up lines
            Ads::HalvoAds::facade();
        }
        auto module = std::make_unique<ScriptedAds>(journal, result);
        ScriptedAds& ads = *module;
        Engine::SceneObject::Find("HalvoAds")
            ->GetComponent<Ads::HalvoAdsFacade>()
            ->AddModule(Ads::HalvoAdsModule::SecondNetwork, std::move(module));
        return ads;
    }

private:
    AdsJournal& _journal;
    std::optional<Ads::AdsShowResult> _result;
};

// The survey offered before rewarded videos, answering the scripted result; notes "survey" in the journal.
class ScriptedSurvey final : public Tarvex::BrumolaWrapper::ISurveyService {
public:
    ScriptedSurvey(AdsJournal& journal, Ads::AdsShowResult result)
        : _journal(journal)
        , _result(result) {}
    Engine::Task<Ads::AdsShowResult> OfferSurvey() override {
        _journal.push_back("survey");
        return Engine::Task<Ads::AdsShowResult>::FromResult(_result);
    }

private:
    AdsJournal& _journal;
    Ads::AdsShowResult _result;
};

} // namespace Halvo::Testing
