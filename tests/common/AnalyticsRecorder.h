#pragma once

#include "platform/engine/Task.h"
#include "services/analytics/AnalyticEventsAdapterConfig.h"
#include "services/analytics/HalvoAnalytics.h"
#include "services/analytics/HalvoAnalyticsConfig.h"
#include "services/analytics/IEventsAdapter.h"

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// Header only: the suites that record analytics link the analytics service themselves.
namespace Halvo::Testing {

// One event as the analytics facade dispatched it.
struct ReportedEvent {
    std::string name;
    Analytics::AnalyticsParameters parameters;

    // The parameter's value, or T{} when the event has none of that name.
    template <class T> T Get(const std::string& param) const {
        const auto found = parameters.find(param);
        return found == parameters.end() ? T{} : std::get<T>(found->second);
    }
};

// The events of that name, oldest first.
inline std::vector<ReportedEvent> EventsNamed(const std::vector<ReportedEvent>& events, const std::string& name) {
    std::vector<ReportedEvent> found;
    for (const auto& event : events)
        if (event.name == name)
            found.push_back(event);
    return found;
}

// An analytics back end that keeps every event it is sent and answers one user id.
class RecordingBackEnd final : public Analytics::AnalyticEventsAdapterConfig {
public:
    explicit RecordingBackEnd(std::shared_ptr<std::vector<ReportedEvent>> received, std::string name = "Recording",
                              std::string userId = "id")
        : _received(std::move(received))
        , _name(std::move(name))
        , _userId(std::move(userId)) {}

    // Makes the process-wide facade dispatch to a new recorder only; returns what it receives.
    static std::shared_ptr<std::vector<ReportedEvent>> Install() {
        auto received = std::make_shared<std::vector<ReportedEvent>>();
        Analytics::HalvoAnalyticsConfig config;
        config._eventAdapterConfigs.push_back(std::make_shared<RecordingBackEnd>(received));
        Analytics::HalvoAnalytics::Init(std::move(config));
        return received;
    }

    std::string Name() const override { return _name; }
    std::unique_ptr<Analytics::IEventsAdapter> CreateInstance() const override {
        return std::make_unique<Adapter>(_received, _name, _userId);
    }
    void InstantiatePrefabs(Engine::SceneObject&) const override {}

private:
    class Adapter final : public Analytics::IEventsAdapter {
    public:
        Adapter(std::shared_ptr<std::vector<ReportedEvent>> received, std::string name, std::string userId)
            : _received(std::move(received))
            , _name(std::move(name))
            , _userId(std::move(userId)) {}
        std::string Name() const override { return _name; }
        void ReportEvent(const std::string& eventName, const Analytics::AnalyticsParameters& parameters) override {
            _received->push_back({eventName, parameters});
        }
        Engine::Task<std::string> RequestUserId() override { return Engine::Task<std::string>::FromResult(_userId); }

    private:
        std::shared_ptr<std::vector<ReportedEvent>> _received;
        std::string _name;
        std::string _userId;
    };

    std::shared_ptr<std::vector<ReportedEvent>> _received;
    std::string _name;
    std::string _userId;
};

} // namespace Halvo::Testing
