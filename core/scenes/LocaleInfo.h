#pragma once

#include "core/scenes/RusLanguageRegiomAndroid.h"
#include "platform/runtime/Record.h"

namespace Utils {

// One configured regional language (set on the pre-loading screen).
struct LocaleInfo {
    ::Utils::RusLanguageRegiomAndroid RusLanguageRegiomAndroid = ::Utils::RusLanguageRegiomAndroid::Armenian;

    HALVO_FIELDS(LocaleInfo, HALVO_FIELD(RusLanguageRegiomAndroid, "RusLanguageRegiomAndroid"))
};

} // namespace Utils
