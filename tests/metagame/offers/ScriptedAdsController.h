#pragma once

#include "metagame/offers/AdsController.h"

#include <optional>
#include <utility>
#include <vector>

namespace OffersTesting {

// The advert runner of a page under test: answers each show with the scripted result, or holds it until Answer.
// Every requested type is kept in `shown`.
class ScriptedAdsController final : public Metagame::Offers::AdsController {
public:
    using Result = Halvo::Ads::AdsShowResult;

    void SetResult(std::optional<Result> result) { _result = result; }
    // Answers every held show, oldest first; returns how many there were.
    int Answer(Result result) {
        auto held = std::exchange(_held, {});
        for (const auto& show : held)
            show.SetResult(result);
        return static_cast<int>(held.size());
    }

    Halvo::Core::Asyncs::Promise<Result> ShowAd(Data::AdvertisingType type) override {
        shown.push_back(type);
        Halvo::Core::Asyncs::Promise<Result> show;
        if (_result)
            show.SetResult(*_result);
        else
            _held.push_back(show);
        return show;
    }

    std::vector<Data::AdvertisingType> shown;

private:
    std::optional<Result> _result = Result::Finished;
    std::vector<Halvo::Core::Asyncs::Promise<Result>> _held;
};

} // namespace OffersTesting
