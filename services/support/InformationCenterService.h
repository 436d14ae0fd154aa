#pragma once

#include "services/support/AddCommentsRequest.h"

#include "platform/engine/Task.h"

#include <string>

namespace Halvo::Support {

// The support desk's web service.
class InformationCenterService {
public:
    static constexpr int DefaultTimeoutSeconds = 30;

    // Host names are deployment settings: "https://desk.example.org" for the endpoint, and the web domain of
    // the service namespace, "http://www.example.org"; the fixed paths are ServiceConstants'.
    struct Settings {
        std::string endpointBase;
        std::string namespaceBase;
        // Seconds the whole request may take; a desk that doesn't answer in time is a failure.
        int timeoutSeconds = DefaultTimeoutSeconds;

        std::string endpoint() const;
        std::string serviceNamespace() const;
    };

    explicit InformationCenterService(Settings settings);

    // Files the comment (and a new incident) with the one attachment; see AddCommentsRequestRunner::Run.
    Engine::Task<bool> AddCommentsAsync(std::string mail, std::string subject, std::string htmlBody,
                                        InformationCenterFileInfo info) const;

private:
    Settings _settings;
};

} // namespace Halvo::Support
