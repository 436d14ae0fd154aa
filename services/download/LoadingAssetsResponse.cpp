#include "services/download/LoadingAssetsResponse.h"

namespace Halvo::Download {

std::string ToString(LoadingAssetsStatus status) {
    switch (status) {
    case LoadingAssetsStatus::None:
        return "None";
    case LoadingAssetsStatus::Ok:
        return "Ok";
    case LoadingAssetsStatus::UpdateApp:
        return "UpdateApp";
    case LoadingAssetsStatus::Error:
        return "Error";
    case LoadingAssetsStatus::NoInternet:
        return "NoInternet";
    }
    return std::to_string(static_cast<int>(status));
}

} // namespace Halvo::Download
