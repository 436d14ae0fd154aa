#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Halvo::Core::App {

// The application's version as set by the designers.
class AppVersionConfig final : public Engine::DataAsset {
public:
    int major = 1;
    int minor = 0;

    HALVO_FIELDS(AppVersionConfig, HALVO_FIELD(major, "major"), HALVO_FIELD(minor, "minor"))

    // "major.minor".
    std::string GetVersionName() const;
};

} // namespace Halvo::Core::App
