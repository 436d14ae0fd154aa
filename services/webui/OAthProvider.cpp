/*
 * Runs one sign-in per call; the coroutine frame owns the request, so it outlives the awaited
 * Execute.
 */
#include "services/webui/OAthProvider.h"

#include "services/webui/OAthRequest.h"

#include <memory>

namespace Halvo::WebUI::OAth {

Engine::Task<OAthResponse> OAthProvider::Authorize(OAthConfig config) {
    auto request = std::make_unique<OAthRequest>(std::move(config));
    co_await request->Execute();
    co_return request->response();
}

} // namespace Halvo::WebUI::OAth
