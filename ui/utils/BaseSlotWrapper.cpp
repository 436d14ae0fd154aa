/*
 * A refresh ignores its record here, even a null one, and comparison ranks items equal.
 */
#include "ui/utils/BaseSlotWrapper.h"

namespace UI::Utils {

void BaseSlotWrapper::Refresh(const std::shared_ptr<::Metagame::BaseRefreshInfo>&) {
    _modified = true;
}

int BaseSlotWrapper::CompareTo(const BaseSlotWrapper&) const {
    return 0;
}

} // namespace UI::Utils
