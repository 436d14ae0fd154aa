/*
 * Starts the address check set for the component, or logs an error when there is none.
 */
#include "data/startup/CheckUrlAnalyticsRunner.h"

#include "platform/runtime/Log.h"

namespace Data {

void CheckUrlAnalyticsRunner::Start() {
    if (!_checkUrl) {
        Runtime::Log::Error("CheckUrlAnalyticsRunner: no address check is set in the scene");
        return;
    }
    _checkUrl->RunCheck();
}

} // namespace Data
