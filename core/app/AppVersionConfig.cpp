/*
 * Formats the version from its two numbers: 2 and 5 give "2.5".
 */
#include "core/app/AppVersionConfig.h"

#include "platform/runtime/Format.h"

namespace Halvo::Core::App {

std::string AppVersionConfig::GetVersionName() const {
    return Runtime::Format("{0}.{1}", major, minor);
}

} // namespace Halvo::Core::App
