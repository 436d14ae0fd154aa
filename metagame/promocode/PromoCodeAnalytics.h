#pragma once

#include "metagame/promocode/LibraryPanelState.h"

#include <cstdint>
#include <string>

namespace Metagame::PromoCode::PromoCodeAnalytics {

// "PromoCodeUsed": an accepted code, today's count after it and the library level reached through codes.
void ReportCodeUsed(const std::string& code, std::int32_t count, std::int32_t buildingLevel);
// "PromoCodeShare": how the share sheet closed and the app it named.
void ReportShare(const std::string& result, const std::string& shareTarget);
// "Library": the panel's tab switched.
void ReportLibraryState(LibraryPanelState state);

} // namespace Metagame::PromoCode::PromoCodeAnalytics
