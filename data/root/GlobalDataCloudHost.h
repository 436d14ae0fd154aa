#pragma once

#include "services/cloud/CloudControllerHost.h"

#include <functional>

namespace Data {

class GlobalData;

// The cloud controller's host: the global data root's half (internet check, adopting the reloaded save state,
// rebuilding the game from it) and the loading window's map reload, which the loading window hands in.
class GlobalDataCloudHost final : public Halvo::Cloud::ICloudGameHost {
public:
    explicit GlobalDataCloudHost(GlobalData& globalData)
        : _globalData(globalData) {}

    Engine::Task<bool> CheckInternet() override;
    // Makes the store's reloaded record the current state and saves it.
    void ResetSave() override;
    void InitSave() override;
    // Throws std::logic_error until the loading window has set reloadMap.
    void ReloadMap() override;

    std::function<void()> reloadMap;

private:
    GlobalData& _globalData;
};

} // namespace Data
