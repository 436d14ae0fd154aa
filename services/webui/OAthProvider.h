#pragma once

#include "services/webui/OAthConfig.h"
#include "services/webui/OAthResponse.h"

#include "platform/engine/Task.h"

namespace Halvo::WebUI::OAth {

class OAthProvider {
public:
    // Runs one OAthRequest for the configuration and gives its response.
    Engine::Task<OAthResponse> Authorize(OAthConfig config);
};

} // namespace Halvo::WebUI::OAth
