/*
 * Empties the callbacks but keeps the placement, so the record can be refilled.
 */
#include "ui/utils/AdvertisingInfo.h"

namespace UI::Utils {

void AdvertisingInfo::Cleanup() {
    StartAction = nullptr;
    NoInternetAction = nullptr;
    HasResultAction = nullptr;
    SuccessAction = nullptr;
    FailAction = nullptr;
}

} // namespace UI::Utils
