/*
 * Supplies an IIAPHost for purchase tests, with a scripted connectivity answer and analytics that
 * are kept for inspection. Purchase code asks the host for the check, the store facade and the
 * analytics; the test sets the public flags beforehand and reads the counter and the events
 * afterwards.
 */
#pragma once

#include "metagame/iap/IIAPHost.h"

#include "platform/sdk/billing/BillingService.h"
#include "services/analytics/IAnalyticsEvent.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Metagame::IAP::Testing {

// An analytics facade that keeps each reported event with its parameters in the order added; scripted to throw,
// it refuses every report.
class RecordingAnalytics final : public Halvo::Analytics::IAnalyticsFacade {
public:
    struct Event final : Halvo::Analytics::IAnalyticsEvent {
        std::string name;
        std::vector<std::pair<std::string, Halvo::Analytics::AnalyticsParameterValue>> parameters;

    protected:
        IAnalyticsEvent& Add(std::string_view param, Halvo::Analytics::AnalyticsParameterValue value) override {
            // The name is copied, because a string_view may point to text that is gone after the
            // call. Repeated names are kept as separate entries.
            parameters.emplace_back(std::string(param), std::move(value));
            return *this;
        }
    };

    std::shared_ptr<Halvo::Analytics::IAnalyticsEvent> Report(std::string eventName) override {
        // Throws before anything is stored, so a refused report leaves no trace in events.
        if (throws)
            throw std::runtime_error("analytics is down");
        auto event = std::make_shared<Event>();
        event->name = std::move(eventName);
        // The list and the caller share the event, so parameters added after Report returns still
        // appear in the recorded entry.
        events.push_back(event);
        return event;
    }
    Engine::Task<std::string> RequestUserIdByAdapter(std::string) override {
        return Engine::Task<std::string>::FromResult("");
    }
    Engine::Task<std::shared_ptr<const Halvo::Analytics::IUserIdResponse>> RequestUserId() override {
        return Engine::Task<std::shared_ptr<const Halvo::Analytics::IUserIdResponse>>::FromResult(nullptr);
    }

    bool throws = false;
    std::vector<std::shared_ptr<Event>> events;
};

// The connectivity answer as scripted, the real store facade over the store stand-in, and recorded analytics.
class TestHost final : public IIAPHost {
public:
    Engine::Task<bool> CheckInternet() override {
        // Counts offline checks too. The task is already complete, so changing online later does
        // not alter an answer already given.
        ++checks;
        return Engine::Task<bool>::FromResult(online);
    }
    Data::BillingFacade& billing() override { return facade; }
    Halvo::Analytics::IAnalyticsFacade& analytics() override { return recorded; }

    bool online = true;
    int checks = 0;
    Data::BillingFacade facade;
    RecordingAnalytics recorded;
};

} // namespace Metagame::IAP::Testing
