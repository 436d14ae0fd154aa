#include "services/analytics/StoreType.h"

#include <array>

namespace Halvo::Analytics {

std::string ToString(StoreType store) {
    static constexpr std::array<const char*, 7> names = {"None",     "GooglePlay", "AppleAppStore", "Xsolla",
                                                         "YooKassa", "AppGallery", "Backend"};
    const auto index = static_cast<std::size_t>(store);
    return index < names.size() ? names[index] : std::to_string(static_cast<int>(store));
}

} // namespace Halvo::Analytics
