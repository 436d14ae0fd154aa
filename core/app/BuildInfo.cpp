/*
 * Formats the build's numbers as version names: 1, 4 and 37 give "1.4" or "1.4.37".
 */
#include "core/app/BuildInfo.h"

#include "platform/runtime/Format.h"

namespace Halvo::Core::App {

std::string BuildInfo::GetVersionName() const {
    return Runtime::Format("{0}.{1}", major, minor);
}

std::string BuildInfo::GetFullVersionName() const {
    return Runtime::Format("{0}.{1}.{2}", major, minor, internalBuildIndex);
}

std::string BuildInfo::GetBucketVersionName(BuildType type) const {
    // Goes by the argument alone; the buildType member isn't consulted.
    return type == BuildType::None ? GetVersionName() : GetFullVersionName();
}

} // namespace Halvo::Core::App
