/*
 * Gives the analytics tests fake adapters, their configurations and a common fixture. A test
 * describes adapters as FakeAdapterOptions, ConfigWith turns them into a configuration, and
 * MakeFacade applies it to a new facade in the test world. The adapters created from it write to
 * one Journal, shared by pointer, which the test reads after ticking.
 */
#pragma once

#include "services/analytics/AnalyticEventsAdapterConfig.h"
#include "services/analytics/AnalyticsFacade.h"
#include "services/analytics/HalvoAnalyticsConfig.h"
#include "services/analytics/IAdRevenueEventsAdapter.h"
#include "services/analytics/IBillingEventsAdapter.h"

#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/sdk/analytics/AppMetricaClient.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Halvo::Analytics::Testing {

// What one adapter received, in the order every adapter received it.
struct Delivery {
    std::string adapter;
    std::string eventName; // "" for the revenue records
    AnalyticsParameters parameters;
    // The fakes set at most one of these two; both stay empty for a plain event.
    std::optional<AnalyticsBillingProduct> product;
    std::optional<AnalyticsAdRevenue> adRevenue;
};

struct Journal {
    std::vector<Delivery> deliveries;
    int prefabs = 0;

    // Gives "adapter:event" in delivery order. Revenue records have no event name, so a fixed word
    // stands in: a purchase at B reads "B:purchase", not "B:".
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const Delivery& delivery : deliveries)
            names.push_back(delivery.adapter + ":" +
                            (delivery.product     ? "purchase"
                             : delivery.adRevenue ? "adRevenue"
                                                  : delivery.eventName));
        return names;
    }
};

// Tests fill this with designated initialisers, which must follow the declaration order, so
// reordering the fields breaks them.
struct FakeAdapterOptions {
    std::string name = "Fake";
    bool revenueCapable = false;
    bool throwOnEvent = false;
    // A function rather than a value, so a test can answer with a failed task or one it completes
    // later.
    std::function<Engine::Task<std::string>()> userId = [] { return Engine::Task<std::string>::FromResult("fake-id"); };
};

class PlainAdapter : public IEventsAdapter {
public:
    PlainAdapter(FakeAdapterOptions options, std::shared_ptr<Journal> journal)
        : _options(std::move(options))
        , _journal(std::move(journal)) {}

    std::string Name() const override { return _options.name; }
    void ReportEvent(const std::string& eventName, const AnalyticsParameters& parameters) override {
        // Throws before recording, so a broken adapter leaves no trace in the journal.
        if (_options.throwOnEvent)
            throw std::runtime_error("service down");
        _journal->deliveries.push_back({_options.name, eventName, parameters, std::nullopt, std::nullopt});
    }
    Engine::Task<std::string> RequestUserId() override { return _options.userId(); }

protected:
    FakeAdapterOptions _options;
    std::shared_ptr<Journal> _journal;
};

class RevenueAdapter final : public PlainAdapter, public IBillingEventsAdapter, public IAdRevenueEventsAdapter {
public:
    using PlainAdapter::PlainAdapter;
    void ReportPurchase(const AnalyticsBillingProduct& product) override {
        _journal->deliveries.push_back({_options.name, "", {}, product, std::nullopt});
    }
    void ReportAdRevenue(const AnalyticsAdRevenue& adRevenue) override {
        _journal->deliveries.push_back({_options.name, "", {}, std::nullopt, adRevenue});
    }
};

class FakeAdapterConfig final : public AnalyticEventsAdapterConfig {
public:
    FakeAdapterConfig(FakeAdapterOptions options, std::shared_ptr<Journal> journal)
        : _options(std::move(options))
        , _journal(std::move(journal)) {}

    std::string Name() const override { return _options.name; }
    std::unique_ptr<IEventsAdapter> CreateInstance() const override {
        // Only RevenueAdapter implements the two revenue interfaces, so this flag decides which
        // kinds of record the adapter can accept. The options are copied, so one configuration can
        // create adapters repeatedly.
        if (_options.revenueCapable)
            return std::make_unique<RevenueAdapter>(_options, _journal);
        return std::make_unique<PlainAdapter>(_options, _journal);
    }
    void InstantiatePrefabs(Engine::SceneObject& parent) const override {
        // The method is const, but the journal behind the pointer is not, so the count can live
        // there. The child object named after the adapter lets tests look it up below the facade.
        ++_journal->prefabs;
        Engine::SceneObject::Create(_options.name, &parent);
    }

private:
    FakeAdapterOptions _options;
    std::shared_ptr<Journal> _journal;
};

// A fresh world, data root and SDK client per test; the config loader is restored afterwards.
class AnalyticsTest : public ::testing::Test {
protected:
    AnalyticsTest() { Engine::Sdk::Analytics::AppMetrica::Reset(); }
    ~AnalyticsTest() override {
        // Tests install loaders that may capture their local variables by reference, so none may
        // outlive its test.
        HalvoAnalyticsConfig::SetLoader(nullptr);
        Engine::Sdk::Analytics::AppMetrica::Reset();
    }

    HalvoAnalyticsConfig ConfigWith(std::vector<FakeAdapterOptions> adapters) const {
        HalvoAnalyticsConfig config;
        for (FakeAdapterOptions& options : adapters)
            config._eventAdapterConfigs.push_back(std::make_shared<FakeAdapterConfig>(std::move(options), journal));
        return config;
    }

    // With nullopt the facade is left without an Init call, for tests that apply a configuration
    // later or never.
    AnalyticsFacade& MakeFacade(std::optional<HalvoAnalyticsConfig> config) {
        auto* facade = Engine::SceneObject::Create("Analytics")->AddComponent<AnalyticsFacade>();
        if (config)
            facade->Init(std::move(*config));
        return *facade;
    }

    Engine::TestDataRoot root;
    Halvo::Testing::TestWorld world;
    // Destroyed before world, as members go in reverse order. Adapters and configurations hold
    // their own shares, so the journal lasts as long as they do.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

} // namespace Halvo::Analytics::Testing
