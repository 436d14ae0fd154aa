#pragma once

#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/EventsReportInvoker.h"
#include "services/analytics/HalvoAnalyticsConfig.h"
#include "services/analytics/IAnalyticsFacade.h"
#include "services/analytics/UserIdInvoker.h"

#include "platform/engine/Component.h"

#include <deque>
#include <memory>
#include <optional>

namespace Halvo::Analytics {

// The analytics facade: queues reported events and hands them, oldest first, to every configured adapter once per
// frame. Events reported before any configuration was applied wait in the queue for one.
//
// The first facade to wake is the process-wide one (HalvoAnalytics, through Engine::ProcessWide), whether
// HalvoAnalytics made it or a file placed it.
class AnalyticsFacade final : public Engine::Component, public IAnalyticsFacade {
public:
    const HalvoAnalyticsConfig* config() const { return _config ? &*_config : nullptr; }

    // Applies the present configuration again: fresh adapters and invokers, SDK objects instantiated once more.
    // Without one logs "No default analytics config".
    void Init();
    // Installs and applies `config` when there is none yet; else logs "Multiple analytics config".
    void Init(HalvoAnalyticsConfig config);

    std::shared_ptr<IAnalyticsEvent> Report(std::string eventName) override;
    Engine::Task<std::string> RequestUserIdByAdapter(std::string adapterName) override;
    Engine::Task<std::shared_ptr<const IUserIdResponse>> RequestUserId() override;

protected:
    void Awake() override;
    void Update() override;

private:
    friend class HalvoAnalytics;

    // On the first use through HalvoAnalytics: the configuration asset, unless one is installed already.
    void LoadConfigOnce();

    void ApplyConfig();
    std::vector<std::shared_ptr<IEventsAdapter>> GetEventAdapters() const;
    std::vector<std::unique_ptr<IEventsInvoker>> CreateSpecialEventsInvokers() const;

    std::optional<HalvoAnalyticsConfig> _config;
    std::deque<std::shared_ptr<AnalyticsEvent>> _events;
    std::unique_ptr<EventsReportInvoker> _eventsReportInvoker;
    std::unique_ptr<UserIdInvoker> _userIdInvoker;
    bool _warnedUnconfigured = false;
    bool _configLoaded = false;
};

} // namespace Halvo::Analytics
