#pragma once

#include "services/download/DownloadManifest.h"

#include "platform/runtime/Enum.h"

#include <string>

namespace Halvo::Download {

enum class LoadingAssetsStatus { None = 0, Ok = 1, UpdateApp = 2, Error = 3, NoInternet = 4 };

HALVO_ENUM(LoadingAssetsStatus, None, Ok, UpdateApp, Error, NoInternet)

// "None", "Ok", "UpdateApp", "Error", "NoInternet".
std::string ToString(LoadingAssetsStatus status);

// The result of a content update; the two texts go to analytics.
class LoadingAssetsResponse {
public:
    // An empty manifest, the status name, no code.
    explicit LoadingAssetsResponse(LoadingAssetsStatus status)
        : _status(status)
        , responseStatusString(ToString(status)) {}
    // An empty manifest with the request's error text and code text.
    LoadingAssetsResponse(LoadingAssetsStatus status, std::string responseError, std::string responseCode)
        : _status(status)
        , responseCodeString(std::move(responseCode))
        , responseStatusString(std::move(responseError)) {}
    // The manifest, the status name, no code.
    LoadingAssetsResponse(LoadingAssetsStatus status, DownloadManifest manifestValue)
        : _status(status)
        , manifest(std::move(manifestValue))
        , responseStatusString(ToString(status)) {}

    LoadingAssetsStatus status() const { return _status; }

private:
    LoadingAssetsStatus _status;

public:
    DownloadManifest manifest;
    std::string responseCodeString;
    std::string responseStatusString;
};

} // namespace Halvo::Download
