/*
 * Gives the ads tests a recording analytics facade, a scripted internet check and a fixture that
 * resets the mediation SDK around each test. Code under test gets the recorder through the
 * fixture's analyticsSource and talks to the same SDK instance that the test drives through sdk().
 * Both fakes answer with tasks that are already complete, so they add no frames of their own.
 */
#pragma once

#include "core/connectivity/IInternetCheck.h"
#include "services/ads/ImpressionRevenue.h"

#include "services/analytics/IAnalyticsFacade.h"

#include "platform/engine/RealClock.h"
#include "platform/sdk/ads/MediationSdk.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Halvo::Ads::Testing {

struct ReportedEvent {
    std::string name;
    Analytics::AnalyticsParameters parameters;
};

// Keeps every reported event with its parameters.
class RecordingAnalytics final : public Analytics::IAnalyticsFacade {
public:
    // The entry is stored before the event is handed out, and the event writes straight into it.
    // Parameters added later therefore show up in events without any closing call.
    std::shared_ptr<Analytics::IAnalyticsEvent> Report(std::string eventName) override {
        auto event = std::make_shared<Event>(events.emplace_back(ReportedEvent{std::move(eventName), {}}).parameters);
        return event;
    }
    Engine::Task<std::string> RequestUserIdByAdapter(std::string) override {
        return Engine::Task<std::string>::FromResult("");
    }
    Engine::Task<std::shared_ptr<const Analytics::IUserIdResponse>> RequestUserId() override {
        return Engine::Task<std::shared_ptr<const Analytics::IUserIdResponse>>::FromResult(nullptr);
    }

    // A deque: the events being filled keep their place while more are reported.
    std::deque<ReportedEvent> events;

private:
    class Event final : public Analytics::IAnalyticsEvent {
    public:
        explicit Event(Analytics::AnalyticsParameters& parameters)
            : _parameters(parameters) {}

    protected:
        IAnalyticsEvent& Add(std::string_view name, Analytics::AnalyticsParameterValue value) override {
            _parameters.emplace(std::string(name), std::move(value));
            return *this;
        }

    private:
        // Refers to an entry in the recorder's deque, so an event must not be used after the
        // recorder is gone or its deque is cleared.
        Analytics::AnalyticsParameters& _parameters;
    };
};

class FakeInternetCheck final : public Halvo::Core::IInternetCheck {
public:
    explicit FakeInternetCheck(bool online)
        : online(online) {}
    // Reads online at the time of the call, so a test may change it after handing the check to a
    // module. The counter tells whether the network was asked at all.
    Engine::Task<bool> CheckInternet() override {
        ++checks;
        return Engine::Task<bool>::FromResult(online);
    }
    std::string ToLogText() const override { return "FakeInternetCheck"; }

    bool online;
    int checks = 0;
};

// A fresh loop, SDK and hand-driven real clock per test.
class AdsTest : public ::testing::Test {
protected:
    // The SDK is one shared instance, so calls, listeners or availability left by one test would
    // reach the next. Resetting on both sides also protects tests that don't use this fixture.
    AdsTest() { Engine::Sdk::Ads::Mediation::Reset(); }
    ~AdsTest() override { Engine::Sdk::Ads::Mediation::Reset(); }

    static Engine::Sdk::Ads::MediationSdk& sdk() { return Engine::Sdk::Ads::Mediation::Instance(); }
    // The returned function captures the fixture, so it must not be called once the fixture has
    // been destroyed.
    AnalyticsSource analyticsSource() {
        return [this]() -> Analytics::IAnalyticsFacade& { return analytics; };
    }

    Halvo::Testing::TestWorld world;
    // After the world, so that this clock, not the world's, drives real time.
    Engine::RealClock::Manual clock;
    RecordingAnalytics analytics;
};

} // namespace Halvo::Ads::Testing
