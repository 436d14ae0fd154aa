/*
 * Forwards the cloud controller's requests to the global data root, except the map reload, which
 * runs a callback that must be set beforehand.
 */
#include "data/root/GlobalDataCloudHost.h"

#include "data/root/GlobalData.h"

#include <stdexcept>

namespace Data {

Engine::Task<bool> GlobalDataCloudHost::CheckInternet() {
    return _globalData.CheckInternet();
}

void GlobalDataCloudHost::ResetSave() {
    _globalData.Reset(_globalData._saveConfig->data());
}

void GlobalDataCloudHost::InitSave() {
    _globalData.InitSave();
}

void GlobalDataCloudHost::ReloadMap() {
    // Calling an empty std::function would throw std::bad_function_call, which says nothing about
    // the setup step that is missing.
    if (!reloadMap)
        throw std::logic_error("GlobalDataCloudHost.ReloadMap: the loading window has not set reloadMap; set it when "
                               "the loading window starts");
    reloadMap();
}

} // namespace Data
