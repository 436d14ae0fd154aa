/*
 * Prepares a raid's level and then raises the battle window event.
 */
#include "ui/map/MissionRunner.h"

#include "platform/runtime/Log.h"

namespace UI::Map {

Halvo::Core::Asyncs::Promise<> MissionRunner::Invoke() const {
    if (!_downloadController || !_battleMissionInfo) {
        Runtime::Log::Error("MissionRunner: no download controller or mission; the raid cannot be prepared");
        co_return;
    }
    // Copied to locals because the runner itself may be gone when the wait ends.
    auto info = _battleMissionInfo;
    auto* openWindow = _openWindow;
    auto prepare = _downloadController->PrepareRunScene(info->ScenePath());
    const bool ready = co_await prepare;
    if (ready && openWindow)
        openWindow->Invoke(info);
}

} // namespace UI::Map
