#pragma once

#include "platform/runtime/Enum.h"

#include <string>

namespace Halvo::Analytics {

// The store a purchase went through.
enum class StoreType {
    None = 0,
    GooglePlay = 1,
    AppleAppStore = 2,
    Xsolla = 3,
    YooKassa = 4,
    AppGallery = 5,
    Backend = 6
};

HALVO_ENUM(StoreType, None, GooglePlay, AppleAppStore, Xsolla, YooKassa, AppGallery, Backend)

// The enumeration name ("GooglePlay"); a value outside the list as its number.
std::string ToString(StoreType store);

} // namespace Halvo::Analytics
