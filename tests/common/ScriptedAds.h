#pragma once

#include "data/survey/ISurveyService.h"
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

// The adverts network: answers every show with the scripted result, or holds it until Answer.
// Each preload and show is written to the journal ("preload Interstitial", "advert RewardedVideo").
class ScriptedAds final : public Ads::IHalvoAdsModule {
public:
    ScriptedAds(AdsJournal& journal, std::optional<Ads::AdsShowResult> result)
        : _journal(journal)
        , _result(result) {}

    // Makes the process-wide adverts facade show through a new scripted network; returns it.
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

    // The answer of the next shows; none holds them until Answer.
    void SetResult(std::optional<Ads::AdsShowResult> result) { _result = result; }
    // Answers every held show, oldest first; returns how many there were.
    int Answer(Ads::AdsShowResult result) {
        std::vector<Engine::TaskCompletionSource<Ads::AdsShowResult>> held = std::exchange(_pending, {});
        for (const auto& show : held)
            show.TrySetResult(result);
        return static_cast<int>(held.size());
    }

    void Preload(const Ads::PlacementInfo& placement) override {
        _journal.push_back("preload " + Ads::ToString(placement.GetPlacmentType()));
    }
    Engine::Task<Ads::AdsShowResult> ShowAd(Ads::PlacementInfo placement) override {
        _journal.push_back("advert " + Ads::ToString(placement.GetPlacmentType()));
        if (_result)
            return Engine::Task<Ads::AdsShowResult>::FromResult(*_result);
        return _pending.emplace_back().Task();
    }

private:
    AdsJournal& _journal;
    std::optional<Ads::AdsShowResult> _result;
    std::vector<Engine::TaskCompletionSource<Ads::AdsShowResult>> _pending;
};

// The survey offered before rewarded videos: answers every offer with one result, written to the journal as
// "survey".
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
