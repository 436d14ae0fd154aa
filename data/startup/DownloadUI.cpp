/*
 * Awaits the controller's bundle load and reduces its response to two outcomes: Ok for an Ok
 * status, Cancel for any other. Without a controller it throws before a load starts.
 */
#include "data/startup/DownloadUI.h"

#include <stdexcept>

namespace Data {

Engine::Task<DownloadUIStatus> DownloadUI::Download() {
    if (!_downloadController)
        throw std::logic_error("DownloadUI::Download: set the download controller in the scene");
    auto download = _downloadController->LoadBundlesAsync(false);
    const auto response = co_await download;
    co_return response.status() == Halvo::Download::LoadingAssetsStatus::Ok ? DownloadUIStatus::Ok
                                                                            : DownloadUIStatus::Cancel;
}

} // namespace Data
