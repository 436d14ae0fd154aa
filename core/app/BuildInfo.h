#pragma once

#include "core/app/BuildType.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Halvo::Core::App {

// What the game knows about its own build: version numbers, build number, configuration name and build type.
// A plain value, copied by whoever needs it; BuildInfoAsset is its loadable form.
struct BuildInfo {
    // Where the one instance lives in the project.
    static constexpr const char* BuildInfoPath = "Assets/Resources/BuildInfo.asset";

    int major = 1;
    int minor = 0;
    int internalBuildIndex = 0; // the build number
    std::string configurationName;
    BuildType buildType = BuildType::Release;

    HALVO_FIELDS(BuildInfo, HALVO_FIELD(major, "major"), HALVO_FIELD(minor, "minor"),
                 HALVO_FIELD(internalBuildIndex, "internalBuildIndex"),
                 HALVO_FIELD(configurationName, "configurationName"), HALVO_FIELD(buildType, "buildType"))

    // "major.minor", e.g. "1.4".
    std::string GetVersionName() const;
    // "major.minor.build".
    std::string GetFullVersionName() const;
    // The name of the content bucket: the short form for None, the full form for Release and Debug. Callers pass
    // the build's own buildType.
    std::string GetBucketVersionName(BuildType type) const;
};

} // namespace Halvo::Core::App
