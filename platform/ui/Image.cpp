/*
 * Defines the image enums' JSON conversions and keeps the fill amount in range.
 */
#include "platform/ui/Image.h"

#include "platform/runtime/EnumJson.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

HALVO_ENUM_JSON_BY_NUMBER_DEFINITIONS(ImageType)
HALVO_ENUM_JSON_BY_NUMBER_DEFINITIONS(FillMethod)

void Image::SetFillAmount(float amount) {
    // std::clamp would let NaN through, so it becomes 0 here.
    _fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

} // namespace Engine::UI
