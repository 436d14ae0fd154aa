#pragma once

#include "core/scenes/LocaleInfo.h"

#include <vector>

namespace Utils {

// The language choice made once at start: Russian on devices whose language is one of the configured regional
// ones, English elsewhere.
class LocalizationUtils {
public:
    // Russian when the device language's name contains (case-sensitively) the name of any entry's language.
    static void Init(const std::vector<LocaleInfo>& rusLocales);
    // Story dialogs exist in Russian only.
    static bool CanShowStoryDialog();
};

} // namespace Utils
