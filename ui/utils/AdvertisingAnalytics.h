#pragma once

#include "data/analytics/AdvertisingType.h"

#include "services/ads/AdsShowResult.h"

namespace UI::Utils {

// The analytics of one window's advert requests: "start_advertising" when a request starts and "end_advertising"
// with its outcome, both naming what the advert is watched for.
class AdvertisingAnalytics {
public:
    explicit AdvertisingAnalytics(Data::AdvertisingType type)
        : _type(type) {}

    // Notes the real time of the request, which the result's play time counts from.
    void Requested();
    void Started() const;
    void NoInternet() const;
    // With the real seconds since Requested.
    void HasResult(Halvo::Ads::AdsShowResult result) const;

private:
    Data::AdvertisingType _type;
    double _requestTime = 0.0;
};

} // namespace UI::Utils
